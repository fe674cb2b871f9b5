#include "platform/shown_text.h"

#include <mutex>

namespace ombrin {

namespace {

std::mutex lookupMutex;

TextLookup &installedLookup()
{
    static TextLookup lookup;
    return lookup;
}

} // namespace

void setShownTextLookup(TextLookup lookup)
{
    std::lock_guard lock(lookupMutex);
    installedLookup() = std::move(lookup);
}

QString shownText(const char *english)
{
    const QString key = QString::fromUtf8(english);
    TextLookup lookup;
    {
        std::lock_guard lock(lookupMutex);
        lookup = installedLookup();
    }
    return lookup ? lookup(key) : key;
}

} // namespace ombrin
