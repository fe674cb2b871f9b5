#pragma once

#include "ui/screen.h"

#include <QList>

namespace ombrin {

class GroupedList;
class ListRow;
class SwitchRow;
class ThemeManager;

// The theme page: "Sync Theme" and "Dark Mode", then the ten themes, each by name over its
// two-colour swatch. A choice takes effect at once.
class ThemePickerView : public Screen
{
    Q_OBJECT
public:
    explicit ThemePickerView(ThemeManager &themes, QWidget *parent = nullptr);

    SwitchRow *syncThemeRow() const { return m_syncTheme; }
    SwitchRow *darkModeRow() const { return m_darkMode; }
    const QList<ListRow *> &themeRows() const { return m_rows; }
    // The id of the row drawn as selected.
    QString selectedRowID() const;

protected:
    void applyAccent() override;

private:
    void refresh();

    ThemeManager &m_themes;
    SwitchRow *m_syncTheme = nullptr;
    SwitchRow *m_darkMode = nullptr;
    QList<ListRow *> m_rows;
    QList<QWidget *> m_swatches;
};

} // namespace ombrin
