#pragma once

#include <QScrollArea>

class QWheelEvent;

namespace ombrin {

// A one-line row of tabs that keeps every caption at its full width: where the row is wider than
// its place, it scrolls sideways (by the wheel too) and shows no bar. Its height is the row's.
class TabStripScroll : public QScrollArea
{
public:
    explicit TabStripScroll(QWidget *row, QWidget *parent = nullptr);

    // Once laid out, scrolls the least that shows the tab whole with the margin on either side.
    void reveal(QWidget *tab, int margin);

protected:
    void wheelEvent(QWheelEvent *event) override;
};

} // namespace ombrin
