#include "notedetail/summary_text.h"

#include <QRegularExpression>

#include <cmath>

namespace ombrin {

namespace {

bool isLineBreak(QChar c)
{
    switch (c.unicode()) {
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case 0x0085:
    case 0x2028:
    case 0x2029:
        return true;
    default:
        return false;
    }
}

bool isSpaceOrTab(QChar c) { return c == u'\t' || c.category() == QChar::Separator_Space; }

} // namespace

bool SummaryText::isBlank(const QString &text)
{
    for (const QChar c : text)
        if (!c.isSpace() && !isLineBreak(c))
            return false;
    return true;
}

QStringList SummaryText::lines(const QString &summary)
{
    QStringList out;
    qsizetype start = 0;
    const auto take = [&](qsizetype end) {
        qsizetype a = start, b = end;
        while (a < b && isSpaceOrTab(summary.at(a)))
            ++a;
        while (b > a && isSpaceOrTab(summary.at(b - 1)))
            --b;
        if (b > a)
            out.append(summary.mid(a, b - a));
    };
    for (qsizetype i = 0; i < summary.size(); ++i) {
        if (isLineBreak(summary.at(i))) {
            take(i);
            start = i + 1;
        }
    }
    take(summary.size());
    return out;
}

QString SummaryText::withoutListMarker(const QString &line)
{
    static const QRegularExpression marker(QStringLiteral("^[-•*·]\\s*"), QRegularExpression::UseUnicodePropertiesOption);
    QString out = line;
    return out.remove(marker);
}

int SummaryText::generatingPercent(const std::optional<QDateTime> &startedAt, const QDateTime &now)
{
    if (!startedAt)
        return 0;
    const double t = std::max(0.0, startedAt->msecsTo(now) / 1000.0);
    return std::min(96, int(t / (5 + t) * 100));
}

int SummaryText::lengthStep(double sliderValue)
{
    if (!std::isfinite(sliderValue))
        return 0;
    return int(std::clamp(std::round(sliderValue), 0.0, 4.0));
}

} // namespace ombrin
