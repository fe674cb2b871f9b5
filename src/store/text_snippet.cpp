#include "store/text_snippet.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <limits>
#include <vector>

namespace ombrin {

namespace {

const QString ellipsis = QStringLiteral("...");

// Grapheme boundaries of text[0, limit) after 0, up to and including the first one at or past
// stopAt plus `after` more; a boundary at `limit` is only trusted when limit is the text's end.
// Returns false when the prefix ran out before enough boundaries were seen.
bool boundaries(QStringView text, qsizetype limit, qsizetype stopAt, qsizetype after, std::vector<qsizetype> &out)
{
    out.clear();
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.data(), limit);
    qsizetype extra = -1;
    for (qsizetype b = finder.toNextBoundary(); b > 0; b = finder.toNextBoundary()) {
        if (b == limit && limit < text.size())
            return false;
        out.push_back(b);
        if (extra < 0 && b > stopAt)
            extra = 0;
        if (extra >= 0 && ++extra > after)
            return true;
    }
    return limit == text.size();
}

// Cluster boundaries needed to cut around offset hit: grows the scanned prefix until it holds them.
std::vector<qsizetype> boundariesAround(QStringView text, qsizetype hit, qsizetype after)
{
    std::vector<qsizetype> out;
    qsizetype limit = std::min(text.size(), hit + 4 * after + 64);
    while (!boundaries(text, limit, hit, after, out))
        limit = limit * 2 >= text.size() ? text.size() : limit * 2;
    return out;
}

// Whether a character never joins the one before or after it into a cluster (Latin, Greek, Cyrillic
// below the combining marks, and CJK ideographs).
bool standsAlone(char16_t c)
{
    return c < 0x300 || (c >= 0x4E00 && c <= 0x9FFF);
}

// A position at or before pos where a cluster certainly starts, so boundaries can be found from there
// without reading the text from its start.
qsizetype clusterStartBefore(QStringView text, qsizetype pos)
{
    for (qsizetype i = std::min(pos, text.size() - 1); i > 0; --i) {
        const char16_t before = text[i - 1].unicode(), at = text[i].unicode();
        if (standsAlone(before) && standsAlone(at) && !(before == u'\r' && at == u'\n'))
            return i;
    }
    return 0;
}

} // namespace

QString TextSnippet::foldForSearch(const QString &text)
{
    return text.normalized(QString::NormalizationForm_C).toCaseFolded().normalized(QString::NormalizationForm_C);
}

QString TextSnippet::leftCharacters(const QString &text, qsizetype count)
{
    if (count <= 0)
        return QString();
    const std::vector<qsizetype> b = boundariesAround(text, 0, count);
    // b[i] is the end of cluster i.
    return b.size() >= size_t(count) ? text.left(b[size_t(count - 1)]) : text;
}

std::optional<QString> TextSnippet::excerpt(const QString &transcript, const std::optional<QString> &summary,
                                            const QString &searchText)
{
    if (searchText.isEmpty())
        return std::nullopt;
    const QString needle = searchText.toLower();
    const QString lowered = transcript.toLower();
    qsizetype hit = -1;
    if (lowered.size() == transcript.size()) {
        hit = lowered.indexOf(needle);
    } else {
        // Lower-casing changed lengths (e.g. a dotted capital I): map the hit back cluster by cluster.
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, transcript);
        QString rebuilt;
        std::vector<std::pair<qsizetype, qsizetype>> starts; // (offset in rebuilt, offset in transcript)
        qsizetype from = 0;
        for (qsizetype b = finder.toNextBoundary(); b > 0; b = finder.toNextBoundary()) {
            starts.emplace_back(rebuilt.size(), from);
            rebuilt += transcript.mid(from, b - from).toLower();
            from = b;
        }
        const qsizetype at = rebuilt.indexOf(needle);
        if (at >= 0) {
            auto it = std::upper_bound(starts.begin(), starts.end(), std::make_pair(at, std::numeric_limits<qsizetype>::max()));
            hit = std::prev(it)->second;
        }
    }
    if (hit >= 0) {
        // Clusters are counted from a little before the hit, further back only while fewer than the
        // lead-in lie between there and the hit.
        for (qsizetype margin = 4 * leadIn + 64;; margin *= 2) {
            const qsizetype from = clusterStartBefore(transcript, hit - margin);
            const QStringView rest = QStringView(transcript).mid(from);
            const std::vector<qsizetype> b = boundariesAround(rest, hit - from, window);
            // Characters wholly before the hit, counted from `from`.
            const qsizetype p = std::upper_bound(b.begin(), b.end(), hit - from) - b.begin();
            if (from > 0 && p <= leadIn)
                continue;
            const qsizetype startCluster = p > leadIn ? p - leadIn : 0;
            const qsizetype startOffset = from + (startCluster == 0 ? 0 : b[size_t(startCluster - 1)]);
            const qsizetype endCluster = startCluster + window;
            const qsizetype endOffset = from + (size_t(endCluster) <= b.size() ? b[size_t(endCluster - 1)] : rest.size());
            return (p > leadIn ? ellipsis : QString()) + transcript.mid(startOffset, endOffset - startOffset) + ellipsis;
        }
    }
    if (!summary || !summary->toLower().contains(needle))
        return std::nullopt;
    return QStringLiteral("Summary: ") + leftCharacters(*summary, summaryLength) + ellipsis;
}

} // namespace ombrin
