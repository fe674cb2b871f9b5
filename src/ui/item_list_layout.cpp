/*
 * Keeps the items in one list and calls invalidate() after each insertion or removal, so that Qt
 * works the sizes out again.
 */
#include "ui/item_list_layout.h"

#include <algorithm>

namespace ombrin {

ItemListLayout::~ItemListLayout()
{
    qDeleteAll(m_items);
}

void ItemListLayout::addItem(QLayoutItem *item)
{
    m_items.append(item);
    invalidate();
}

void ItemListLayout::insertItem(int index, QLayoutItem *item)
{
    m_items.insert(std::clamp<qsizetype>(index, 0, m_items.size()), item);
    invalidate();
}

QLayoutItem *ItemListLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    // The caller owns the item from here on; the destructor deletes only what is still listed.
    QLayoutItem *item = m_items.takeAt(index);
    invalidate();
    return item;
}

int ItemListLayout::widestHint(int floor) const
{
    int width = floor;
    // Empty items, such as those of hidden widgets, don't widen the result.
    for (const QLayoutItem *item : m_items)
        if (!item->isEmpty())
            width = std::max(width, item->sizeHint().width());
    const QMargins margins = contentsMargins();
    return width + margins.left() + margins.right();
}

} // namespace ombrin
