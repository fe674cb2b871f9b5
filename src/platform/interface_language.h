#pragma once

#include <QList>
#include <QLocale>
#include <QString>
#include <QTranslator>

#include <memory>

namespace ombrin {

class Preferences;

// One choice of the interface language.
struct AppLanguage
{
    QString code;
    QString name;
    bool operator==(const AppLanguage &) const = default;
};

// The interface languages, their compiled translation tables (:/i18n/ombrin_<code>.qm) and the choice stored
// in the standard preferences: shared by the program and the desktop widget's host.
class InterfaceLanguages
{
public:
    // The stored choice: a code of available(), absent while the language follows the system.
    static constexpr const char *overrideKey = "app_language_override";

    static const QList<AppLanguage> &available();
    // The code of available() for one of the system's interface languages ("de-AT" is "de", "zh-TW" is
    // "zh-Hant", "pt" is "pt-BR"), or "" when the program has no such language.
    static QString codeForSystemLanguage(const QString &name);
    // The choice stored in these preferences (the program's standard ones), "" when there is none.
    static QString storedCode(const Preferences &preferences);
    // The code whose table is in force for a choice: the chosen one, or, following the system ("" chosen),
    // the first of the system's languages the program has translations for ("" when none).
    static QString tableCode(const QString &chosen);
    // The locale numbers and dates are written in for a choice: the chosen language's, else the system's.
    static QLocale locale(const QString &chosen);
    // The compiled translations of a code, or nothing when the program ships none for it.
    static std::unique_ptr<QTranslator> readTable(const QString &code);
    // Qt's own texts in a language (the file dialogs' labels, standard buttons): Qt's qtbase_<lang> catalogue
    // from its translations folder, or nothing when Qt has none for the code (English among them).
    static std::unique_ptr<QTranslator> readQtTable(const QString &code);
    // Puts Qt's own texts of a table code in force in the application, in place of those put in force before.
    static void installQtTable(const QString &code);

    // For another program whose texts are looked up with qtTrId (the widget's host): puts the choice stored
    // in the program's preferences, which it only reads, in force in the application, in place of one put
    // in force before: its table over English's counting forms ("%n note" where no table has the text) and
    // its locale as the default one (a count's %Ln in its digits), with Qt's own texts in that language.
    // Returns the table's code ("" when English is shown).
    static QString installStoredTable();
};

} // namespace ombrin
