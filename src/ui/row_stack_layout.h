#pragma once

#include "ui/item_list_layout.h"

namespace ombrin {

// A column of rows, each exactly as tall as it asks to be at the column's width, top to bottom with
// a fixed spacing; hidden rows take no room. Unlike a box layout it never shares out spare or
// missing height, so a row that grows moves the rows below it and resizes no other, whatever height
// the column was given for a moment.
class RowStackLayout : public ItemListLayout
{
public:
    explicit RowStackLayout(QWidget *parent = nullptr);

    void insertWidget(int index, QWidget *widget);
    void addLayout(QLayout *layout);

    // Unlike a box layout's, the spacing may be negative: rows that draw beyond their faces (a
    // shadow) overlap there and keep their faces a set distance apart.
    int spacing() const override { return m_spacing; }
    void setSpacing(int spacing) override;

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    int heightForWidth(int width) const override;
    void setGeometry(const QRect &rect) override;

private:
    int m_spacing = 0;
};

} // namespace ombrin
