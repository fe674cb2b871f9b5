#pragma once

#include "ui/screen.h"

#include <QList>

namespace ombrin {

class ChoiceRow;
class LanguageManager;
class ThemeManager;

// The app-language page: "System" (no override) and the sixteen interface languages. A tap on
// another language than the current one switches the whole interface to it.
class AppLanguageView : public Screen
{
    Q_OBJECT
public:
    AppLanguageView(ThemeManager &themes, LanguageManager &languages, QWidget *parent = nullptr);
    // "System" first, then the languages in table order.
    const QList<ChoiceRow *> &rows() const { return m_rows; }

    // The choice of a row: nothing when the code is the current one.
    static void choose(LanguageManager &languages, const QString &code);

protected:
    void applyAccent() override;

private:
    void refreshChecks();

    ThemeManager &m_themes;
    LanguageManager &m_languages;
    QList<ChoiceRow *> m_rows;
};

} // namespace ombrin
