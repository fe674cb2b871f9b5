#pragma once

#include <QString>

namespace ombrin {

// The first `limit` user-visible characters (grapheme clusters) of the text, or all of it; never cuts one
// apart. wasCut tells whether anything was left out.
QString leadingCharacters(const QString &text, int limit, bool *wasCut = nullptr);

// The number of user-visible characters (grapheme clusters) in the text.
qsizetype characterCount(const QString &text);

} // namespace ombrin
