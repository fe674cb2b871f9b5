#pragma once

#include <QString>

#include <optional>

namespace ombrin {

// Search helpers of the notes list. Lengths are counted in user-perceived characters (grapheme
// clusters), and every excerpt is cut from the original text at cluster boundaries.
class TextSnippet
{
public:
    static constexpr int leadIn = 30;
    static constexpr int window = 100;
    static constexpr int summaryLength = 80;

    // Case-folded, canonically composed text: two texts that differ only in case or in composed and
    // decomposed forms fold alike, so plain containment of folded texts is a case-insensitive search.
    static QString foldForSearch(const QString &text);

    // The excerpt for a search hit: up to 100 characters of the transcript from 30 before the first
    // hit ("..." before it when cut, always "..." after), else "Summary: " and up to 80 characters of
    // a summary that holds the text, else nothing. Both tests use plain lower-casing.
    static std::optional<QString> excerpt(const QString &transcript, const std::optional<QString> &summary,
                                          const QString &searchText);

    // The first count characters of text.
    static QString leftCharacters(const QString &text, qsizetype count);
};

} // namespace ombrin
