/*
 * Arranges items from left to right in rows, in equal columns when the minimum column width is
 * above 0 and at their own hinted widths otherwise. Measuring and placing share one walk over the
 * items, in place, so the height reported for a width matches the rows laid out at that width.
 * Empty items are passed over and leave no gap.
 */
#include "ui/wrap_layout.h"

#include <QWidget>

#include <algorithm>

namespace ombrin {

WrapLayout::WrapLayout(QWidget *parent, int minimumColumnWidth)
    : ItemListLayout(parent), m_minimumColumnWidth(minimumColumnWidth)
{
}

void WrapLayout::setMinimumColumnWidth(int width)
{
    m_minimumColumnWidth = width;
    invalidate();
}

int WrapLayout::columnsAt(int width) const
{
    const QMargins margins = contentsMargins();
    const int inner = width - margins.left() - margins.right();
    const int gap = std::max(0, spacing());
    // n columns need n widths and n - 1 gaps, so one extra gap on the inner width lets a plain
    // division count them: 320 inside with a minimum of 100 and a gap of 10 gives 330 / 110 = 3.
    return std::max(1, (inner + gap) / (std::max(1, m_minimumColumnWidth) + gap));
}

QSize WrapLayout::sizeHint() const
{
    // Asks for one row's worth of its widest item; the real height comes from heightForWidth.
    const int width = widestHint(m_minimumColumnWidth);
    return {width, heightForWidth(width)};
}

QSize WrapLayout::minimumSize() const
{
    const QMargins margins = contentsMargins();
    // With equal columns one column is the least width; otherwise the widest item's minimum
    // decides. The height covers the margins only, as the rows depend on the width.
    int width = m_minimumColumnWidth;
    for (const QLayoutItem *item : m_items)
        if (!item->isEmpty())
            width = std::max(width, m_minimumColumnWidth > 0 ? m_minimumColumnWidth : item->minimumSize().width());
    return {width + margins.left() + margins.right(), margins.top() + margins.bottom()};
}

int WrapLayout::heightForWidth(int width) const
{
    // place never reads the height of the rectangle, so 0 will do.
    return place(QRect(0, 0, width, 0), false);
}

void WrapLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    place(rect, true);
}

int WrapLayout::place(const QRect &rect, bool apply) const
{
    const QMargins margins = contentsMargins();
    const QRect area = rect.marginsRemoved(margins);
    const int hGap = std::max(0, spacing());
    const int vGap = std::max(0, spacing());
    const int columns = m_minimumColumnWidth > 0 ? columnsAt(rect.width()) : 0;
    // Equal columns share the whole width: the pixels left over by the division go one each to the first ones.
    const int columnSpace = columns > 0 ? std::max(0, area.width() - (columns - 1) * hGap) : 0;

    int x = area.left();
    int y = area.top();
    int rowHeight = 0;
    int inRow = 0;
    for (QLayoutItem *item : m_items) {
        if (item->isEmpty())
            continue;
        const QSize hint = item->sizeHint();
        // A column space of 302 over 3 columns gives 101, 101 and 100. When the row is already
        // full, inRow equals columns and the remainder is 0, so the item about to wrap gets the
        // first column's width.
        const int width = columns > 0 ? columnSpace / columns + (inRow % columns < columnSpace % columns ? 1 : 0)
                                      : std::min(hint.width(), area.width());
        // QRect::right() is left + width - 1, hence the + 1: an item that ends exactly at the edge
        // still fits.
        const bool wraps = inRow > 0 && (columns > 0 ? inRow == columns : x + width > area.right() + 1);
        if (wraps) {
            x = area.left();
            y += rowHeight + vGap;
            rowHeight = 0;
            inRow = 0;
        }
        const int height = item->hasHeightForWidth() ? item->heightForWidth(width) : hint.height();
        if (apply)
            item->setGeometry(QRect(x, y, width, height));
        x += width + hGap;
        rowHeight = std::max(rowHeight, height);
        ++inRow;
    }
    // y starts at the rectangle's top plus the top margin, so this is the full height with both
    // margins; without items only the margins remain.
    return y + rowHeight - rect.top() + margins.bottom();
}

} // namespace ombrin
