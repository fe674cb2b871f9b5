/*
 * Maps the summary style, length and language to the texts they are stored and sent under, and
 * back again. Style and length use name arrays indexed by enum value, while the language functions
 * share one table that also holds the display and prompt names. The functions that return a
 * current choice read the preferences afresh and replace a text they do not recognise with a
 * default, so a damaged setting never reaches the caller.
 */
#include "backend/summary_options.h"

#include "platform/preferences.h"

#include <array>

namespace ombrin {

namespace {

struct LanguageRow
{
    SummaryLanguage language;
    const char *raw;
    const char *display; // UTF-8
    const char *prompt;  // nullptr for Auto
};

// Auto must stay first, because row() falls back to the front entry. A new language needs its own
// row and a higher array size; without the row, toString() would give "auto" for it and the choice
// would be lost on reading back. The row order is also the order of allCases().
const std::array<LanguageRow, 16> languageRows{{
    {SummaryLanguage::Auto, "auto", QT_TRID_NOOP("Match recording"), nullptr},
    {SummaryLanguage::English, "english", "English", "English"},
    {SummaryLanguage::Spanish, "spanish", "Español", "Spanish"},
    {SummaryLanguage::German, "german", "Deutsch", "German"},
    {SummaryLanguage::French, "french", "Français", "French"},
    {SummaryLanguage::Japanese, "japanese", "日本語", "Japanese"},
    {SummaryLanguage::Korean, "korean", "한국어", "Korean"},
    {SummaryLanguage::ChineseSimplified, "chineseSimplified", "简体中文", "Simplified Chinese"},
    {SummaryLanguage::ChineseTraditional, "chineseTraditional", "繁體中文", "Traditional Chinese"},
    {SummaryLanguage::Portuguese, "portuguese", "Português", "Portuguese"},
    {SummaryLanguage::Bengali, "bengali", "বাংলা", "Bengali"},
    {SummaryLanguage::Hindi, "hindi", "हिन्दी", "Hindi"},
    {SummaryLanguage::Russian, "russian", "Русский", "Russian"},
    {SummaryLanguage::Italian, "italian", "Italiano", "Italian"},
    {SummaryLanguage::Indonesian, "indonesian", "Bahasa Indonesia", "Indonesian"},
    {SummaryLanguage::Turkish, "turkish", "Türkçe", "Turkish"},
}};

const LanguageRow &row(SummaryLanguage language)
{
    for (const LanguageRow &r : languageRows) {
        if (r.language == language)
            return r;
    }
    return languageRows.front();
}

// Each position must equal the enum value of the same meaning: "bullets" is at 1 like
// SummaryStyle::Bullets, "medium" below at 2 like SummaryLength::Medium. Reordering either side
// alone would silently change what stored texts mean.
const char *const styleNames[] = {"paragraph", "bullets"};
const char *const lengthNames[] = {"shortest", "short", "medium", "long", "longest"};

// Turns the index of the matching name into the enum value. With lengthNames, "long" matches at i
// = 3 and gives SummaryLength::Long; "Long" matches nothing and gives nullopt.
template<typename E, std::size_t N>
std::optional<E> match(const QString &text, const char *const (&names)[N])
{
    for (std::size_t i = 0; i < N; ++i) {
        if (text == QLatin1String(names[i]))
            return static_cast<E>(i);
    }
    return std::nullopt;
}

} // namespace

QString toString(SummaryStyle style) { return QLatin1String(styleNames[static_cast<int>(style)]); }
QString toString(SummaryLength length) { return QLatin1String(lengthNames[static_cast<int>(length)]); }
QString toString(SummaryLanguage language) { return QLatin1String(row(language).raw); }

template<>
std::optional<SummaryStyle> fromString<SummaryStyle>(const QString &text)
{
    return match<SummaryStyle>(text, styleNames);
}

template<>
std::optional<SummaryLength> fromString<SummaryLength>(const QString &text)
{
    return match<SummaryLength>(text, lengthNames);
}

template<>
std::optional<SummaryLanguage> fromString<SummaryLanguage>(const QString &text)
{
    // Searches the table instead of using match(), since the language texts live in its rows and
    // the value comes from the row, not from an index.
    for (const LanguageRow &r : languageRows) {
        if (text == QLatin1String(r.raw))
            return r.language;
    }
    return std::nullopt;
}

template<>
QList<SummaryStyle> allCases<SummaryStyle>()
{
    return {SummaryStyle::Paragraph, SummaryStyle::Bullets};
}

template<>
QList<SummaryLength> allCases<SummaryLength>()
{
    return {SummaryLength::Shortest, SummaryLength::Short, SummaryLength::Medium, SummaryLength::Long,
            SummaryLength::Longest};
}

template<>
QList<SummaryLanguage> allCases<SummaryLanguage>()
{
    QList<SummaryLanguage> all;
    for (const LanguageRow &r : languageRows)
        all.append(r.language);
    return all;
}

// Needs fromUtf8: names such as "Español" hold multi-byte characters that a Latin-1 reading would
// garble.
QString displayName(SummaryLanguage language) { return QString::fromUtf8(row(language).display); }

std::optional<QString> promptName(SummaryLanguage language)
{
    // The null test keeps Auto apart from a named language; converting the null pointer would give
    // an optional that holds an empty text.
    const char *prompt = row(language).prompt;
    return prompt ? std::optional(QString::fromLatin1(prompt)) : std::nullopt;
}

SummaryStyle currentSummaryStyle()
{
    return Preferences::standard().stringFor(QStringLiteral("summary_style_pref")) == QLatin1String("bullets")
        ? SummaryStyle::Bullets
        : SummaryStyle::Paragraph;
}

SummaryLength currentSummaryLength()
{
    // A stored "medium" gives Medium, while "Medium" or an empty text fails the exact match and
    // ends as Short.
    return fromString<SummaryLength>(Preferences::standard().stringFor(QStringLiteral("summary_length_pref")))
        .value_or(SummaryLength::Short);
}

void setCurrentSummaryLength(SummaryLength length)
{
    Preferences::standard().setString(QStringLiteral("summary_length_pref"), toString(length));
}

SummaryLanguage currentSummaryLanguage()
{
    return fromString<SummaryLanguage>(Preferences::standard().stringFor(QStringLiteral("summary_language_pref")))
        .value_or(SummaryLanguage::Auto);
}

} // namespace ombrin
