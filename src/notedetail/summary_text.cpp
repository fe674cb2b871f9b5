/*
 * Splits a summary into display rows and turns a start time or a slider position into a bounded
 * whole number. Nothing is kept between calls, and trimming is left to the platform helpers.
 */
#include "notedetail/summary_text.h"

#include "platform/text_trim.h"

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

} // namespace

bool SummaryText::isBlank(const QString &text) { return trimWhitespaceAndNewlines(text).isEmpty(); }

QStringList SummaryText::lines(const QString &summary)
{
    QStringList out;
    qsizetype start = 0;
    const auto take = [&](qsizetype end) {
        const QString line = trimSpacesAndTabs(summary.mid(start, end - start));
        if (!line.isEmpty())
            out.append(line);
    };
    for (qsizetype i = 0; i < summary.size(); ++i) {
        // A "\r\n" pair counts as two breaks; take() drops the empty piece between them, as it
        // does blank lines.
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
    // A clock set back behind the start counts as 0 seconds. After 5 s the result is 50, after 20
    // s 80, and from 120 s on it stays at 96.
    const double t = std::max(0.0, startedAt->msecsTo(now) / 1000.0);
    return std::min(96, int(t / (5 + t) * 100));
}

int SummaryText::lengthStep(double sliderValue)
{
    // NaN would pass through clamp, and converting it to int is undefined, so NaN and the
    // infinities take step 0.
    if (!std::isfinite(sliderValue))
        return 0;
    return int(std::clamp(std::round(sliderValue), 0.0, 4.0));
}

} // namespace ombrin
