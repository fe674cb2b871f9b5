/*
 * Stacks rows from top to bottom, each at the column's full inner width. heightForWidth() adds up
 * the heights and setGeometry() places the rows; both use rowHeight() and skip empty items, and
 * they must keep agreeing or the rows will not fit the height that was reported.
 */
#include "ui/row_stack_layout.h"

#include <QWidget>

#include <algorithm>

namespace ombrin {

namespace {

int rowHeight(const QLayoutItem *item, int width)
{
    return item->hasHeightForWidth() ? item->heightForWidth(width) : item->sizeHint().height();
}

} // namespace

RowStackLayout::RowStackLayout(QWidget *parent)
    : ItemListLayout(parent)
{
    // The column's widget is sized by its owner from heightForWidth; no minimum is imposed on it.
    setSizeConstraint(QLayout::SetNoConstraint);
}

void RowStackLayout::insertWidget(int index, QWidget *widget)
{
    addChildWidget(widget);
    insertItem(index, new QWidgetItemV2(widget));
}

void RowStackLayout::addLayout(QLayout *layout)
{
    addChildLayout(layout);
    addItem(layout);
}

void RowStackLayout::setSpacing(int spacing)
{
    m_spacing = spacing;
    invalidate();
}

QSize RowStackLayout::sizeHint() const
{
    const int width = widestHint();
    return {width, heightForWidth(width)};
}

QSize RowStackLayout::minimumSize() const
{
    // Only the margins count, so an owner may make the column smaller than its rows need;
    // setGeometry() still gives them their full heights.
    const QMargins margins = contentsMargins();
    return {margins.left() + margins.right(), margins.top() + margins.bottom()};
}

int RowStackLayout::heightForWidth(int width) const
{
    const QMargins margins = contentsMargins();
    const int inner = std::max(0, width - margins.left() - margins.right());
    int height = margins.top() + margins.bottom();
    bool first = true;
    for (const QLayoutItem *item : m_items) {
        if (item->isEmpty())
            continue;
        // Spacing goes before each shown row but the first: rows of 40 and 30 with spacing 12 and
        // margins of 10 above and below give 20 + 40 + 42 = 102.
        height += rowHeight(item, inner) + (first ? 0 : spacing());
        first = false;
    }
    return height;
}

void RowStackLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    const QRect inner = rect.marginsRemoved(contentsMargins());
    int y = inner.top();
    for (QLayoutItem *item : std::as_const(m_items)) {
        if (item->isEmpty())
            continue;
        const int height = rowHeight(item, inner.width());
        item->setGeometry(QRect(inner.left(), y, inner.width(), height));
        y += height + spacing();
    }
}

} // namespace ombrin
