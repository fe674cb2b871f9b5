#include "platform/grapheme_text.h"

#include <QTextBoundaryFinder>

namespace ombrin {

QString leadingCharacters(const QString &text, int limit, bool *wasCut)
{
    if (wasCut)
        *wasCut = false;
    if (text.size() <= limit)
        return text; // fewer code units than the limit means fewer characters too
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (finder.toNextBoundary() != -1) {
        if (++count == limit) {
            const qsizetype end = finder.position();
            if (end < text.size() && wasCut)
                *wasCut = true;
            return text.left(end);
        }
    }
    return text;
}

qsizetype characterCount(const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() != -1)
        ++count;
    return count;
}

} // namespace ombrin
