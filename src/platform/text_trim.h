#pragma once

#include <QString>

namespace ombrin {

// Removes spaces and tabs at both ends (every Unicode space separator counts as a space); line breaks stay.
QString trimSpacesAndTabs(const QString &text);

// Removes all whitespace and line breaks at both ends.
QString trimWhitespaceAndNewlines(const QString &text);

} // namespace ombrin
