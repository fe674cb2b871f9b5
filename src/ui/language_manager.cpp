#include "ui/language_manager.h"

#include "platform/date_format.h"
#include "platform/preferences.h"
#include "platform/shown_text.h"

#include <QFile>

namespace ombrin {

namespace {

const char *const overrideKey = "app_language_override";
const char *const preferredLanguagesKey = "AppleLanguages";

LanguageManager *sharedManager = nullptr;

// The compiled translations of a code, or nothing when the program ships none for it.
std::unique_ptr<QTranslator> readTable(const QString &code)
{
    if (code.isEmpty() || code.contains(QLatin1Char('/')))
        return nullptr;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral(":/i18n/ombrin_%1.qm").arg(code)))
        return nullptr;
    return translator;
}

// English has translations of its own only for the texts that count ("%n note" beside "%n notes"); they
// stand in wherever the chosen language has no finished translation.
const QTranslator *englishTable()
{
    static const std::unique_ptr<QTranslator> english = readTable(QStringLiteral("en"));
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

const QList<AppLanguage> &LanguageManager::available()
{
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

QString LanguageManager::codeForSystemLanguage(const QString &name)
{
    const QLocale locale(name);
    QString code;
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

LanguageManager::LanguageManager()
{
    m_code = Preferences::standard().string(QString::fromLatin1(overrideKey)).value_or(QString());
    applyBundleOverride();
    // The layers below the screens (the sign-in dialog, the transcript-ready notification) show their
    // texts through this table too.
    setShownTextLookup([](const QString &english) { return LanguageManager::shared().lookup(english); });
}

QLocale LanguageManager::locale() const
{
    return m_code.isEmpty() ? QLocale::system() : QLocale(m_code);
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
    if (!m_code.isEmpty()) {
        loadTable(m_code);
        return;
    }
    // Following the system: the first of its languages the program has translations for.
    for (const QString &name : QLocale::system().uiLanguages()) {
        const QString code = codeForSystemLanguage(name);
        if (!code.isEmpty() && readTable(code)) {
            loadTable(code);
            return;
        }
    }
    loadTable(QString());
}

void LanguageManager::loadTable(const QString &code)
{
    m_translator = readTable(code);
    m_tableCode = m_translator ? code : QString();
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
