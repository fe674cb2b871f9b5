#pragma once

#include <QString>

#include <functional>

namespace ombrin {

// The shown text of an English literal, for the layers below the screens, which cannot reach the
// screens' translations themselves. The language manager installs its lookup when it is made; until
// then (and in programs without one) the English itself is shown. Literals are marked with
// QT_TRID_NOOP so they reach the translation files.
using TextLookup = std::function<QString(const QString &english)>;
void setShownTextLookup(TextLookup lookup);
QString shownText(const char *english);

} // namespace ombrin
