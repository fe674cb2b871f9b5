#pragma once

#include <QString>

namespace ombrin {

// Removes spaces (every space separator) and tabs from both ends; line breaks stay.
QString trimSpacesAndTabs(const QString &text);

} // namespace ombrin
