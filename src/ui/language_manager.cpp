#include "ui/language_manager.h"

#include "platform/date_format.h"
#include "platform/interface_language.h"
#include "platform/preferences.h"
#include "platform/shown_text.h"

#include <QFile>

namespace ombrin {

namespace {

const char *const overrideKey = InterfaceLanguages::overrideKey;
const char *const preferredLanguagesKey = "AppleLanguages";

LanguageManager *sharedManager = nullptr;

// English has translations of its own only for the texts that count ("%n note" beside "%n notes"); they
// stand in wherever the chosen language has no finished translation.
const QTranslator *englishTable()
{
    static const std::unique_ptr<QTranslator> english = InterfaceLanguages::readTable(QStringLiteral("en"));
    return english.get();
}

// Qt's %n and %Ln: the count, plain or in the language's digits and grouping.
QString withCount(QString text, int count, const QLocale &locale)
{
    text.replace(QLatin1String("%Ln"), locale.toString(count));
    text.replace(QLatin1String("%n"), QString::number(count));
    return text;
}

} // namespace

LanguageManager &LanguageManager::shared()
{
    if (!sharedManager)
        sharedManager = new LanguageManager();
    return *sharedManager;
}

void LanguageManager::resetShared()
{
    delete sharedManager;
    sharedManager = nullptr;
}

const QList<AppLanguage> &LanguageManager::available() { return InterfaceLanguages::available(); }

QString LanguageManager::codeForSystemLanguage(const QString &name) { return InterfaceLanguages::codeForSystemLanguage(name); }

LanguageManager::LanguageManager()
{
    m_code = InterfaceLanguages::storedCode(Preferences::standard());
    applyBundleOverride();
    // The layers below the screens (the sign-in dialog, the transcript-ready notification) show their
    // texts through this table too.
    setShownTextLookup([](const QString &english) { return LanguageManager::shared().lookup(english); });
}

QLocale LanguageManager::locale() const
{
    return InterfaceLanguages::locale(m_code);
}

std::optional<AppLanguage> LanguageManager::currentLanguage() const
{
    for (const AppLanguage &language : available()) {
        if (language.code == m_code)
            return language;
    }
    return std::nullopt;
}

void LanguageManager::setLanguage(const QString &code)
{
    m_code = code;
    Preferences &preferences = Preferences::standard();
    if (!code.isEmpty()) {
        preferences.setString(QString::fromLatin1(overrideKey), code);
        preferences.setStringList(QString::fromLatin1(preferredLanguagesKey), {code});
    } else {
        preferences.remove(QString::fromLatin1(overrideKey));
        preferences.remove(QString::fromLatin1(preferredLanguagesKey));
    }
    applyBundleOverride();
    Q_EMIT changed();
}

void LanguageManager::applyBundleOverride()
{
    // Dates and times are written in the chosen language too; following the system, in its locale.
    DateFormat::setLanguage(m_code);
    loadTable(InterfaceLanguages::tableCode(m_code));
}

void LanguageManager::loadTable(const QString &code)
{
    m_translator = InterfaceLanguages::readTable(code);
    m_tableCode = m_translator ? code : QString();
    // Qt's own texts (the file dialogs' labels, standard buttons) follow the program's choice.
    InterfaceLanguages::installQtTable(m_tableCode);
}

QString LanguageManager::lookup(const QString &key) const
{
    if (m_translator) {
        const QString text = m_translator->translate(nullptr, key.toUtf8().constData());
        if (!text.isEmpty())
            return text;
    }
    return key;
}

QString LanguageManager::lookup(const QString &key, int count) const
{
    const QByteArray id = key.toUtf8();
    QString text;
    if (m_translator)
        text = m_translator->translate(nullptr, id.constData(), nullptr, count);
    if (text.isEmpty() && englishTable())
        text = englishTable()->translate(nullptr, id.constData(), nullptr, count);
    return withCount(text.isEmpty() ? key : text, count, locale());
}

QString localized(const char *english)
{
    return LanguageManager::shared().lookup(QString::fromUtf8(english));
}

QString localized(const QString &english)
{
    return LanguageManager::shared().lookup(english);
}

QString localized(const char *english, int count)
{
    return LanguageManager::shared().lookup(QString::fromUtf8(english), count);
}

} // namespace ombrin
