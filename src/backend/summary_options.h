#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace ombrin {

// How an AI summary is wanted. The text values double as preference and wire values.

enum class SummaryStyle { Paragraph, Bullets };
enum class SummaryLength { Shortest, Short, Medium, Long, Longest };
enum class SummaryLanguage {
    Auto,
    English,
    Spanish,
    German,
    French,
    Japanese,
    Korean,
    ChineseSimplified,
    ChineseTraditional,
    Portuguese,
    Bengali,
    Hindi,
    Russian,
    Italian,
    Indonesian,
    Turkish,
};

QString toString(SummaryStyle style);
QString toString(SummaryLength length);
QString toString(SummaryLanguage language);

// Exact, case-sensitive match of a text value; nothing for any other text.
template<typename E>
std::optional<E> fromString(const QString &text);
template<>
std::optional<SummaryStyle> fromString<SummaryStyle>(const QString &text);
template<>
std::optional<SummaryLength> fromString<SummaryLength>(const QString &text);
template<>
std::optional<SummaryLanguage> fromString<SummaryLanguage>(const QString &text);

// Every case in its fixed order.
template<typename E>
QList<E> allCases();
template<>
QList<SummaryStyle> allCases<SummaryStyle>();
template<>
QList<SummaryLength> allCases<SummaryLength>();
template<>
QList<SummaryLanguage> allCases<SummaryLanguage>();

// The native name shown in choosers ("Match recording" for Auto).
QString displayName(SummaryLanguage language);
// The English name sent to the backend; nothing for Auto (the request then carries no language).
std::optional<QString> promptName(SummaryLanguage language);

// Stored choices in the standard preferences, read at each call.
// "summary_style_pref": only the exact text "bullets" gives Bullets.
SummaryStyle currentSummaryStyle();
// "summary_length_pref": Short when absent or unknown.
SummaryLength currentSummaryLength();
void setCurrentSummaryLength(SummaryLength length);
// "summary_language_pref": Auto when absent or unknown.
SummaryLanguage currentSummaryLanguage();

} // namespace ombrin
