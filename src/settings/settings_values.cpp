/*
 * Reads the stored settings, each with the default used when nothing is stored, and turns values
 * into the texts the settings screens show. Choices are kept as untranslated text, and translation
 * happens when display text is made. The text helpers take their input as arguments, so they do
 * not depend on what is stored.
 */
#include "settings/settings_values.h"

#include "backend/summary_options.h"
#include "meetings/meeting_languages.h"
#include "platform/grapheme_text.h"
#include "platform/preferences.h"
#include "share/date_texts.h"
#include "ui/language_manager.h"

#include <algorithm>
#include <limits>

namespace ombrin::settings {

namespace {

Preferences &standard() { return Preferences::standard(); }
QString key(const char *name) { return QString::fromLatin1(name); }

} // namespace

QString recordingQuality() { return standard().string(key(recordingQualityKey)).value_or(QStringLiteral(QT_TRID_NOOP("High"))); }
bool hapticFeedback() { return standard().boolValue(key(hapticFeedbackKey)).value_or(true); }
QString preferredLanguage() { return standard().string(key(preferredLanguageKey)).value_or(autoDetect()); }
QString summaryLanguageRaw() { return standard().string(key(summaryLanguageKey)).value_or(QStringLiteral("auto")); }
bool syncTheme() { return standard().boolValue(key(syncThemeKey)).value_or(true); }
bool darkMode() { return standard().boolValue(key(darkModeKey)).value_or(false); }
std::optional<QString> accountEmail() { return standard().string(key(accountEmailKey)); }
// Being signed in means only that an account address is stored; its text is not checked.
bool signedIn() { return accountEmail().has_value(); }

QString autoDetect() { return QStringLiteral(QT_TRID_NOOP("Auto-detect")); }

QStringList recordingQualities() { return {QStringLiteral(QT_TRID_NOOP("Standard")), QStringLiteral(QT_TRID_NOOP("High")), QStringLiteral(QT_TRID_NOOP("Ultra"))}; }

// Upper-casing comes after the cut, so the result can be longer than one letter: a leading ß
// becomes SS. Without a name the initial is O.
QString avatarInitial(const QString &firstName)
{
    if (firstName.isEmpty())
        return QStringLiteral("O");
    return leadingCharacters(firstName, 1).toUpper();
}

QString meetingLanguagesSubtitle(const QStringList &codes)
{
    if (codes.isEmpty())
        return localized("Automatic");
    QStringList names;
    // Names follow the order of the codes, and a code without a matching option is skipped.
    for (const QString &code : codes) {
        for (const MeetingLanguageOption &option : MeetingLanguageOption::all()) {
            if (option.code == code) {
                names << option.name;
                break;
            }
        }
    }
    return names.join(QStringLiteral(", "));
}

QString summaryLanguageValue(const QString &raw)
{
    // Text that names no known language falls back to matching the recording.
    const std::optional<SummaryLanguage> language = fromString<SummaryLanguage>(raw);
    return localized(language ? displayName(*language) : QStringLiteral(QT_TRID_NOOP("Match recording")));
}

QString versionText(const QString &shortVersion, const QString &build)
{
    const QString v = shortVersion.isEmpty() ? QStringLiteral("1.0") : shortVersion;
    const QString b = build.isEmpty() ? QStringLiteral("1") : build;
    // Both values go in with one arg() call, so a percent sign in the first is not taken for a
    // placeholder. Version 2.1 without a build reads "Version 2.1 (1)".
    return localized("Version %1 (%2)").arg(v, b);
}

QString storageText(qint64 count)
{
    // The count is capped before it is narrowed to int: 3,000,000,000 becomes 2,147,483,647
    // instead of wrapping to a negative number.
    return localized("%n notes", int(std::min<qint64>(count, std::numeric_limits<int>::max())));
}

QString syncStatusText(const std::optional<QDateTime> &lastSyncedAt, const QDateTime &now)
{
    if (!lastSyncedAt || !lastSyncedAt->isValid())
        return localized("Not synced yet");
    return localized("Synced %1").arg(DateTexts::relativeShort(*lastSyncedAt, now));
}

QList<SupportedLanguage> filterTranscriptionLanguages(const QString &search)
{
    if (search.isEmpty())
        return SupportedLanguage::all();
    QList<SupportedLanguage> found;
    for (const SupportedLanguage &language : SupportedLanguage::all()) {
        // Matches anywhere in the name, so "es" would also find "Japanese". The order of the full
        // list is kept.
        if (language.name.contains(search, Qt::CaseInsensitive))
            found << language;
    }
    return found;
}

QUrl supportMailLink(const QString &address)
{
    QUrl link;
    link.setScheme(QStringLiteral("mailto"));
    link.setPath(address);
    // Percent-encoded as query text: spaces as %20, the dash as its UTF-8 bytes.
    const QByteArray subject = QUrl::toPercentEncoding(QStringLiteral("Support request \u2014 Ombrin"));
    // The subject is already encoded, and TolerantMode accepts valid percent sequences as they
    // are, so %20 does not turn into %2520.
    link.setQuery(QStringLiteral("subject=") + QString::fromLatin1(subject), QUrl::TolerantMode);
    return link;
}

} // namespace ombrin::settings
