#pragma once

#include "store/supported_language.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace ombrin {

// The stored preferences of the settings screen and the texts its rows show, computed from what is
// stored each time a row is drawn.
namespace settings {

// Keys of the standard preferences these screens own.
inline constexpr const char *recordingQualityKey = "defaultRecordingQuality";
inline constexpr const char *hapticFeedbackKey = "hapticFeedback";
inline constexpr const char *preferredLanguageKey = "preferredLanguage";
inline constexpr const char *summaryLanguageKey = "summary_language_pref";
inline constexpr const char *syncThemeKey = "syncTheme";
inline constexpr const char *darkModeKey = "darkModeEnabled";
inline constexpr const char *accountEmailKey = "account_email";
inline constexpr const char *firstNameKey = "account_first_name";

// The stored values with their defaults.
QString recordingQuality();   // "High"
bool hapticFeedback();        // true
QString preferredLanguage();  // "Auto-detect"
QString summaryLanguageRaw(); // "auto"
bool syncTheme();             // true
bool darkMode();              // false
std::optional<QString> accountEmail();
bool signedIn();

QString autoDetect(); // "Auto-detect", the transcription choice of no fixed language
QStringList recordingQualities(); // "Standard", "High", "Ultra"

// The first character of the first name, upper-cased; "O" when there is no name.
QString avatarInitial(const QString &firstName);
// The names of the stored meeting-language codes joined by ", "; "Automatic" for none.
QString meetingLanguagesSubtitle(const QStringList &codes);
// The shown name of a stored summary language; "Match recording" for automatic and for unknown values.
QString summaryLanguageValue(const QString &raw);
// "Version 1.4 (27)"; a missing version is "1.0", a missing build "1".
QString versionText(const QString &shortVersion, const QString &build);
// "%lld notes" with the count.
QString storageText(qint64 count);
// "Not synced yet", or "Synced " and the time since the last pass.
QString syncStatusText(const std::optional<QDateTime> &lastSyncedAt, const QDateTime &now);
// The languages whose English name contains the search text, ignoring case; all of them for "".
QList<SupportedLanguage> filterTranscriptionLanguages(const QString &search);
// A new mail to the address with the support subject.
QUrl supportMailLink(const QString &address);

} // namespace settings

} // namespace ombrin
