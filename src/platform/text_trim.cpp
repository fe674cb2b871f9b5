#include "platform/text_trim.h"

namespace ombrin {

namespace {

bool isSpaceOrTab(QChar c)
{
    return c == QLatin1Char('\t') || c.category() == QChar::Separator_Space;
}

template <typename Predicate>
QString trimmed(const QString &text, Predicate drop)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && drop(text.at(begin)))
        ++begin;
    while (end > begin && drop(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

} // namespace

QString trimSpacesAndTabs(const QString &text)
{
    return trimmed(text, isSpaceOrTab);
}

QString trimWhitespaceAndNewlines(const QString &text)
{
    return trimmed(text, [](QChar c) { return c.isSpace(); });
}

} // namespace ombrin
