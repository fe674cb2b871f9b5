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
bool boundaries(const QString &text, qsizetype limit, qsizetype stopAt, qsizetype after, std::vector<qsizetype> &out)
{
    out.clear();
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.constData(), limit);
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
std::vector<qsizetype> boundariesAround(const QString &text, qsizetype hit, qsizetype after)
{
    std::vector<qsizetype> out;
    qsizetype limit = std::min(text.size(), hit + 4 * after + 64);
    while (!boundaries(text, limit, hit, after, out))
        limit = limit * 2 >= text.size() ? text.size() : limit * 2;
    return out;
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
        const std::vector<qsizetype> b = boundariesAround(transcript, hit, window);
        // Characters wholly before the hit.
        const qsizetype p = std::upper_bound(b.begin(), b.end(), hit) - b.begin();
        const qsizetype startCluster = p > leadIn ? p - leadIn : 0;
        const qsizetype startOffset = startCluster == 0 ? 0 : b[size_t(startCluster - 1)];
        const qsizetype endCluster = startCluster + window;
        const qsizetype endOffset = size_t(endCluster) <= b.size() ? b[size_t(endCluster - 1)] : transcript.size();
        return (p > leadIn ? ellipsis : QString()) + transcript.mid(startOffset, endOffset - startOffset) + ellipsis;
    }
    if (!summary || !summary->toLower().contains(needle))
        return std::nullopt;
    return QStringLiteral("Summary: ") + leftCharacters(*summary, summaryLength) + ellipsis;
}

} // namespace ombrin
