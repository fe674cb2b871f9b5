#pragma once

#include <QLayout>
#include <QList>

namespace ombrin {

// The owned list of items behind our own layouts: adding, taking and deleting items, each change
// invalidating the layout. Subclasses only place the items; they size by height for width.
class ItemListLayout : public QLayout
{
public:
    using QLayout::QLayout;
    ~ItemListLayout() override;

    void addItem(QLayoutItem *item) override;
    int count() const override { return int(m_items.size()); }
    QLayoutItem *itemAt(int index) const override { return m_items.value(index); }
    QLayoutItem *takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }

protected:
    // Puts the item at index, clamped to the list.
    void insertItem(int index, QLayoutItem *item);
    // The widest size hint of the shown items, at least floor, with the side margins added.
    int widestHint(int floor = 0) const;

    QList<QLayoutItem *> m_items;
};

} // namespace ombrin
