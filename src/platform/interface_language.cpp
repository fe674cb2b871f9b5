/*
 * Turns the stored language choice, or the system's languages when there is none, into a table
 * code and puts the matching translators in force. installStoredTable drives this: tableCode
 * settles the code, which then selects both Qt's table and the program's own. Function-local
 * statics own the installed translators, so a later call replaces the earlier ones. The
 * application object must exist before the first call, because the English table is installed on
 * that call alone.
 */
#include "platform/interface_language.h"

#include "platform/preferences.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace ombrin {

const QList<AppLanguage> &InterfaceLanguages::available()
{
    // codeForSystemLanguage compares its result with these codes exactly, and readTable builds the
    // resource name from them, so the spelling must agree in all three.
    static const QList<AppLanguage> languages = {
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("zh-Hans"), QStringLiteral("简体中文")},
        {QStringLiteral("zh-Hant"), QStringLiteral("繁體中文")},
        {QStringLiteral("ja"), QStringLiteral("日本語")},
        {QStringLiteral("ko"), QStringLiteral("한국어")},
        {QStringLiteral("es"), QStringLiteral("Español")},
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("pt-BR"), QStringLiteral("Português (Brasil)")},
        {QStringLiteral("pt-PT"), QStringLiteral("Português (Portugal)")},
        {QStringLiteral("bn"), QStringLiteral("বাংলা")},
        {QStringLiteral("hi"), QStringLiteral("हिन्दी")},
        {QStringLiteral("ru"), QStringLiteral("Русский")},
        {QStringLiteral("it"), QStringLiteral("Italiano")},
        {QStringLiteral("id"), QStringLiteral("Bahasa Indonesia")},
        {QStringLiteral("tr"), QStringLiteral("Türkçe")},
    };
    return languages;
}

QString InterfaceLanguages::codeForSystemLanguage(const QString &name)
{
    const QLocale locale(name);
    QString code;
    // languageToCode gives the language alone, so the two languages with more than one table are
    // split by script or territory: "pt-AO" is not Brazil and becomes "pt-PT".
    switch (locale.language()) {
    case QLocale::Chinese:
        code = locale.script() == QLocale::TraditionalHanScript ? QStringLiteral("zh-Hant") : QStringLiteral("zh-Hans");
        break;
    case QLocale::Portuguese:
        code = locale.territory() == QLocale::Brazil ? QStringLiteral("pt-BR") : QStringLiteral("pt-PT");
        break;
    default:
        code = QLocale::languageToCode(locale.language());
    }
    for (const AppLanguage &language : available()) {
        if (language.code == code)
            return code;
    }
    return QString();
}

QString InterfaceLanguages::storedCode(const Preferences &preferences)
{
    return preferences.string(QString::fromLatin1(overrideKey)).value_or(QString());
}

QString InterfaceLanguages::tableCode(const QString &chosen)
{
    // An explicit choice is not checked for a table; installStoredTable finds that out when
    // readTable returns nothing.
    if (!chosen.isEmpty())
        return chosen;
    for (const QString &name : QLocale::system().uiLanguages()) {
        const QString code = codeForSystemLanguage(name);
        // Loaded just to see that the table can be read, then dropped. With "nl" before "de-AT",
        // the first gives no code and the second gives "de".
        if (!code.isEmpty() && readTable(code))
            return code;
    }
    return QString();
}

std::unique_ptr<QTranslator> InterfaceLanguages::readTable(const QString &code)
{
    // A chosen code comes from the preferences unchecked, so one with a slash is refused before it
    // becomes part of a path.
    if (code.isEmpty() || code.contains(QLatin1Char('/')))
        return nullptr;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral(":/i18n/ombrin_%1.qm").arg(code)))
        return nullptr;
    return translator;
}

std::unique_ptr<QTranslator> InterfaceLanguages::readQtTable(const QString &code)
{
    if (code.isEmpty() || code == QLatin1String("en") || code.contains(QLatin1Char('/')))
        return nullptr;
    // The locale's forms are tried in turn: "zh-Hans" finds qtbase_zh_CN, "pt-BR" qtbase_pt_BR.
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QLocale(code), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return nullptr;
    return translator;
}

void InterfaceLanguages::installQtTable(const QString &code)
{
    if (!QCoreApplication::instance())
        return;
    static std::unique_ptr<QTranslator> installed;
    if (installed)
        QCoreApplication::removeTranslator(installed.get());
    // The assignment destroys the old translator, which is why it was taken out above. With no Qt
    // table for the code, nothing takes its place.
    installed = readQtTable(code);
    if (installed)
        QCoreApplication::installTranslator(installed.get());
}

QLocale InterfaceLanguages::locale(const QString &chosen)
{
    return chosen.isEmpty() ? QLocale::system() : QLocale(chosen);
}

QString InterfaceLanguages::installStoredTable()
{
    // Qt looks in the table installed last first: English stays beneath whichever table is in force.
    static const std::unique_ptr<QTranslator> english = [] {
        std::unique_ptr<QTranslator> table = readTable(QStringLiteral("en"));
        if (table)
            QCoreApplication::installTranslator(table.get());
        return table;
    }();
    static std::unique_ptr<QTranslator> installed;
    if (installed)
        QCoreApplication::removeTranslator(installed.get());
    const QString chosen = storedCode(Preferences(Preferences::standardFilePath(), Preferences::Access::ReadOnly));
    QLocale::setDefault(locale(chosen));
    const QString code = tableCode(chosen);
    // Qt's table goes in before the program's own, so the program's is searched first.
    installQtTable(code);
    installed = readTable(code);
    // Without a table the English one stays in force, while the default locale still follows the
    // choice.
    if (!installed)
        return QString();
    QCoreApplication::installTranslator(installed.get());
    return code;
}

} // namespace ombrin
