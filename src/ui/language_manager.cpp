#include "ui/language_manager.h"

#include "platform/preferences.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace ombrin {

namespace {

const char *const overrideKey = "app_language_override";
const char *const preferredLanguagesKey = "AppleLanguages";

LanguageManager *sharedManager = nullptr;

// The table for a code, or nothing when the program ships none for it.
std::optional<QHash<QString, QString>> readTable(const QString &code)
{
    if (code.isEmpty() || code.contains(QLatin1Char('/')))
        return std::nullopt;
    QFile file(QStringLiteral(":/strings/%1.json").arg(code));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isObject())
        return std::nullopt;
    QHash<QString, QString> table;
    const QJsonObject object = document.object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it.value().isString() && !it.value().toString().isEmpty())
            table.insert(it.key(), it.value().toString());
    }
    return table;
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

LanguageManager::LanguageManager()
{
    m_code = Preferences::standard().string(QString::fromLatin1(overrideKey)).value_or(QString());
    applyBundleOverride();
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
    if (!m_code.isEmpty()) {
        loadTable(m_code);
        return;
    }
    // Following the system: the first of its languages that has a table.
    for (const QString &name : QLocale::system().uiLanguages()) {
        const QString code = QString(name).replace(QLatin1Char('_'), QLatin1Char('-'));
        if (readTable(code)) {
            loadTable(code);
            return;
        }
    }
    loadTable(QString());
}

void LanguageManager::loadTable(const QString &code)
{
    const std::optional<QHash<QString, QString>> table = readTable(code);
    m_table = table.value_or(QHash<QString, QString>());
    m_tableCode = table ? code : QString();
}

QString LanguageManager::lookup(const QString &key) const
{
    return m_table.value(key, key);
}

QString localized(const char *english)
{
    return LanguageManager::shared().lookup(QString::fromUtf8(english));
}

QString localized(const QString &english)
{
    return LanguageManager::shared().lookup(english);
}

} // namespace ombrin
