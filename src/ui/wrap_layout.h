#pragma once

#include <QLayout>
#include <QList>

namespace ombrin {

// Lays its items out in rows that wrap at the width it is given, so a set of chips is all in view
// at any width. With a minimum column width the items share equal columns, as many as fit (at
// least one), each filling its column; without one each item keeps its own width.
class WrapLayout : public QLayout
{
public:
    explicit WrapLayout(QWidget *parent = nullptr, int minimumColumnWidth = 0);
    ~WrapLayout() override;

    void setMinimumColumnWidth(int width);
    // The number of columns at a width (equal columns only).
    int columnsAt(int width) const;

    void addItem(QLayoutItem *item) override;
    int count() const override { return int(m_items.size()); }
    QLayoutItem *itemAt(int index) const override { return m_items.value(index); }
    QLayoutItem *takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    void setGeometry(const QRect &rect) override;

private:
    // Places the items in rect (or only measures them) and returns the height used.
    int place(const QRect &rect, bool apply) const;

    QList<QLayoutItem *> m_items;
    int m_minimumColumnWidth = 0;
};

} // namespace ombrin
