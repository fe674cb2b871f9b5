#pragma once

#include "ui/item_list_layout.h"

namespace ombrin {

// Lays its items out in rows that wrap at the width it is given, so a set of chips is all in view
// at any width. With a minimum column width the items share equal columns, as many as fit (at
// least one), each filling its column; without one each item keeps its own width.
class WrapLayout : public ItemListLayout
{
public:
    explicit WrapLayout(QWidget *parent = nullptr, int minimumColumnWidth = 0);

    void setMinimumColumnWidth(int width);
    // The number of columns at a width (equal columns only).
    int columnsAt(int width) const;

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    int heightForWidth(int width) const override;
    void setGeometry(const QRect &rect) override;

private:
    // Places the items in rect (or only measures them) and returns the height used.
    int place(const QRect &rect, bool apply) const;

    int m_minimumColumnWidth = 0;
};

} // namespace ombrin
