#pragma once

#include "ui/screen.h"

#include <QList>

namespace ombrin {

class ChoiceRow;
class SwitchRow;
class ThemeManager;

// The recording page: the default quality ("Standard", "High", "Ultra") and the haptic-feedback
// switch, each stored the moment it is chosen.
class RecordingSettingsView : public Screen
{
    Q_OBJECT
public:
    explicit RecordingSettingsView(ThemeManager &themes, QWidget *parent = nullptr);
    const QList<ChoiceRow *> &qualityRows() const { return m_rows; }
    SwitchRow *hapticRow() const { return m_haptic; }

protected:
    void applyAccent() override;

private:
    void refresh();

    ThemeManager &m_themes;
    QList<ChoiceRow *> m_rows;
    SwitchRow *m_haptic = nullptr;
};

} // namespace ombrin
