/*
 * Builds the table of transcription languages and turns the stored language preference into a
 * code. all() hands out one static list that makeAll() fills from literal rows, giving each an id,
 * a name and a flag string. preferredTranscriptionLanguageCode() scans that list by name, because
 * the preference holds the English name and not the code. Changing a name in the table therefore
 * makes a preference saved under the old name fall back to automatic detection.
 */
#include "store/supported_language.h"

#include "platform/preferences.h"

#include <QHashFunctions>

namespace ombrin {

namespace {

// Shifts each letter into the Unicode regional indicator symbols, which start at U+1F1E6 for A; a
// pair of them is drawn as one flag. For "US", U is 20 places after A and S is 18, giving U+1F1FA
// and U+1F1F8. Only capitals A to Z land in that range.
QString regionFlag(const char region[3])
{
    const char32_t flag[2] = {char32_t(0x1F1E6 + (region[0] - 'A')), char32_t(0x1F1E6 + (region[1] - 'A'))};
    return QString::fromUcs4(flag, 2);
}

// Wales has no two-letter country code, so its flag is a tag sequence: a black flag, the tag
// letters g, b, w, l, s, and the cancel tag that ends it.
QString walesFlag()
{
    const char32_t flag[7] = {0x1F3F4, 0xE0067, 0xE0062, 0xE0077, 0xE006C, 0xE0073, 0xE007F};
    return QString::fromUcs4(flag, 7);
}

QList<SupportedLanguage> makeAll()
{
    struct Row
    {
        const char *code;
        const char *name;
        const char *region; // nullptr: Wales
    };
    static const Row rows[] = {
        {"en", "English", "US"}, {"zh", "Chinese (Mandarin)", "CN"}, {"yue", "Cantonese", "HK"},
        {"es", "Spanish", "ES"}, {"fr", "French", "FR"}, {"de", "German", "DE"},
        {"ja", "Japanese", "JP"}, {"ko", "Korean", "KR"}, {"pt", "Portuguese", "BR"},
        {"it", "Italian", "IT"}, {"ru", "Russian", "RU"}, {"ar", "Arabic", "SA"},
        {"hi", "Hindi", "IN"}, {"vi", "Vietnamese", "VN"}, {"th", "Thai", "TH"},
        {"id", "Indonesian", "ID"}, {"ms", "Malay", "MY"}, {"tl", "Tagalog", "PH"},
        {"ta", "Tamil", "IN"}, {"te", "Telugu", "IN"}, {"kn", "Kannada", "IN"},
        {"ml", "Malayalam", "IN"}, {"mr", "Marathi", "IN"}, {"gu", "Gujarati", "IN"},
        {"bn", "Bengali", "BD"}, {"ur", "Urdu", "PK"}, {"ne", "Nepali", "NP"},
        {"si", "Sinhala", "LK"}, {"my", "Myanmar (Burmese)", "MM"}, {"km", "Khmer", "KH"},
        {"lo", "Lao", "LA"}, {"mn", "Mongolian", "MN"}, {"nl", "Dutch", "NL"},
        {"pl", "Polish", "PL"}, {"uk", "Ukrainian", "UA"}, {"cs", "Czech", "CZ"},
        {"sk", "Slovak", "SK"}, {"ro", "Romanian", "RO"}, {"hu", "Hungarian", "HU"},
        {"bg", "Bulgarian", "BG"}, {"hr", "Croatian", "HR"}, {"sr", "Serbian", "RS"},
        {"bs", "Bosnian", "BA"}, {"sl", "Slovenian", "SI"}, {"mk", "Macedonian", "MK"},
        {"el", "Greek", "GR"}, {"tr", "Turkish", "TR"}, {"da", "Danish", "DK"},
        {"sv", "Swedish", "SE"}, {"no", "Norwegian", "NO"}, {"fi", "Finnish", "FI"},
        {"et", "Estonian", "EE"}, {"lv", "Latvian", "LV"}, {"lt", "Lithuanian", "LT"},
        {"is", "Icelandic", "IS"}, {"ga", "Irish", "IE"}, {"cy", "Welsh", nullptr},
        {"ca", "Catalan", "ES"}, {"gl", "Galician", "ES"}, {"eu", "Basque", "ES"},
        {"sq", "Albanian", "AL"}, {"be", "Belarusian", "BY"}, {"fa", "Persian", "IR"},
        {"he", "Hebrew", "IL"}, {"az", "Azerbaijani", "AZ"}, {"ka", "Georgian", "GE"},
        {"hy", "Armenian", "AM"}, {"kk", "Kazakh", "KZ"}, {"uz", "Uzbek", "UZ"},
        {"sw", "Swahili", "KE"}, {"af", "Afrikaans", "ZA"}, {"mi", "Maori", "NZ"},
    };
    QList<SupportedLanguage> all;
    for (const Row &row : rows)
        all.append({QLatin1String(row.code), QLatin1String(row.name), row.region ? regionFlag(row.region) : walesFlag()});
    return all;
}

} // namespace

const QList<SupportedLanguage> &SupportedLanguage::all()
{
    // Initialisation of a function-local static runs once even if several threads arrive together,
    // and the list is const afterwards.
    static const QList<SupportedLanguage> languages = makeAll();
    return languages;
}

size_t qHash(const SupportedLanguage &language, size_t seed)
{
    // Covers the same three fields that the defaulted operator== compares, so equal values get
    // equal hashes.
    return qHashMulti(seed, language.id, language.name, language.flag);
}

std::optional<QString> preferredTranscriptionLanguageCode()
{
    const QString value = Preferences::standard().string(QStringLiteral("preferredLanguage")).value_or(QStringLiteral("Auto-detect"));
    if (value == QLatin1String("Auto-detect"))
        return std::nullopt;
    // Canonically equivalent spellings of a name count as the same name.
    const QString wanted = value.normalized(QString::NormalizationForm_C);
    // The match is exact and case-sensitive: "French" gives "fr", while "french" finds nothing.
    for (const SupportedLanguage &language : SupportedLanguage::all())
        if (language.name == wanted)
            return language.id;
    return std::nullopt;
}

} // namespace ombrin
