#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QList>
#include <QString>

namespace ombrin {

// Breaks text into lines no wider than a given width for one font, at the line-break opportunities
// of the text (spaces, after hyphens, between CJK characters, at new lines), cutting inside a word
// only where it is wider than a whole line. Each piece between two opportunities is measured once
// per font: a long transcript repeats few distinct words, so wrapping thousands of rows costs hash
// look-ups rather than shaping every row. The lines are meant to be painted one by one as given,
// so what is measured is what shows.
class WordWrapper
{
public:
    struct Line
    {
        qsizetype start = 0;
        qsizetype length = 0; // without the spaces and line break that end it
        bool operator==(const Line &) const = default;
    };

    explicit WordWrapper(const QFont &font);

    const QFont &font() const { return m_font; }
    // At least one line, empty text included.
    QList<Line> lines(const QString &text, qreal width);
    qreal lineHeight() const { return m_lineHeight; }
    qreal ascent() const { return m_metrics.ascent(); }
    // The height of the text wrapped to the width.
    int height(const QString &text, qreal width);

private:
    qreal advance(const QString &piece);
    // Adds the piece [start, end) that is wider than a line in grapheme-sized parts.
    void breakInside(const QString &text, qsizetype start, qsizetype end, qreal width, QList<Line> &lines,
                     qreal &lineWidth);

    QFont m_font;
    QFontMetricsF m_metrics;
    qreal m_lineHeight;
    QHash<QString, qreal> m_advances;
};

} // namespace ombrin
