#pragma once

#include <QLayout>
#include <QList>

namespace ombrin {

// A column of rows, each exactly as tall as it asks to be at the column's width, top to bottom with
// a fixed spacing; hidden rows take no room. Unlike a box layout it never shares out spare or
// missing height, so a row that grows moves the rows below it and resizes no other, whatever height
// the column was given for a moment.
class RowStackLayout : public QLayout
{
public:
    explicit RowStackLayout(QWidget *parent = nullptr);
    ~RowStackLayout() override;

    void insertWidget(int index, QWidget *widget);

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
    QList<QLayoutItem *> m_items;
};

} // namespace ombrin
