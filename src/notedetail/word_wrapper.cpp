/*
 * Fills lines greedily: the text is walked from one break opportunity to the next, and a piece
 * joins the last line if the pen leaves room, else it opens a new one. A piece wider than a full
 * line is cut between graphemes instead. The results are start and length pairs into the caller's
 * text, and measured widths stay in a hash for the life of the object.
 */
#include "notedetail/word_wrapper.h"

#include <QTextBoundaryFinder>

#include <cmath>

namespace ombrin {

WordWrapper::WordWrapper(const QFont &font)
    : m_font(font)
    , m_metrics(font)
    , m_lineHeight(m_metrics.lineSpacing())
{
}

qreal WordWrapper::advance(const QString &piece)
{
    auto it = m_advances.constFind(piece);
    if (it == m_advances.cend())
        it = m_advances.insert(piece, m_metrics.horizontalAdvance(piece));
    return *it;
}

void WordWrapper::breakInside(const QString &text, qsizetype start, qsizetype end, qreal width,
                              QList<Line> &lines, qreal &lineWidth)
{
    const QString piece = text.mid(start, end - start);
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, piece);
    qsizetype from = 0;
    for (qsizetype to = graphemes.toNextBoundary(); to > 0; from = to, to = graphemes.toNextBoundary()) {
        const qreal w = advance(piece.mid(from, to - from));
        Line &line = lines.last();
        // A line takes at least one grapheme even when that alone is too wide; otherwise an empty
        // line would be left before it.
        if (line.length > 0 && lineWidth + w > width) {
            lines.append(Line{start + from, 0});
            lineWidth = 0;
        }
        // Counted from the line's start rather than added up, so that spaces before this piece are
        // included.
        lines.last().length = start + to - lines.last().start;
        lineWidth += w;
    }
}

QList<WordWrapper::Line> WordWrapper::lines(const QString &text, qreal width)
{
    width = std::max<qreal>(width, 1);
    QList<Line> lines{Line{}};
    // The pen's position on the current line, the spaces after its last piece included.
    qreal pen = 0;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    qsizetype from = 0;
    while (from < text.size()) {
        qsizetype to = breaks.toNextBoundary();
        // Keeps the loop moving: without a later boundary the rest of the text becomes one piece.
        if (to <= from)
            to = text.size();
        // A break at the very end is not counted: "a\nb" gives two lines, "a\n" one.
        const bool mandatory = to < text.size() && (breaks.boundaryReasons() & QTextBoundaryFinder::MandatoryBreak);
        qsizetype visibleEnd = to;
        while (visibleEnd > from && text.at(visibleEnd - 1).isSpace())
            --visibleEnd;
        if (visibleEnd > from) {
            const qreal w = advance(text.mid(from, visibleEnd - from));
            if (lines.last().length > 0 && pen + w > width) {
                lines.append(Line{from, 0});
                pen = 0;
            }
            if (w > width) {
                breakInside(text, from, visibleEnd, width, lines, pen);
            } else {
                lines.last().length = visibleEnd - lines.last().start;
                pen += w;
            }
            // The spaces move the pen but not the length, so they become part of the line only if
            // another piece follows on it.
            if (to > visibleEnd && !mandatory)
                pen += advance(text.mid(visibleEnd, to - visibleEnd));
        } else if (lines.last().length == 0) {
            // Spaces that open a line do not show and do not count.
            lines.last().start = to;
        } else {
            pen += advance(text.mid(from, to - from));
        }
        if (mandatory) {
            lines.append(Line{to, 0});
            pen = 0;
        }
        from = to;
    }
    return lines;
}

int WordWrapper::height(const QString &text, qreal width)
{
    return int(std::ceil(lines(text, width).size() * m_lineHeight));
}

} // namespace ombrin
