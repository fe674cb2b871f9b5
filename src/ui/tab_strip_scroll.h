#pragma once

#include <QRect>
#include <QScrollArea>

#include <functional>

class QAbstractButton;
class QWheelEvent;

namespace ombrin {

// A one-line row of tabs that keeps every caption at its full width: where the row is wider than
// its place, it scrolls sideways and shows no bar. A chevron at each end where more of the row lies
// that way says so, and a click on it brings the next tab on that side into view; the wheel scrolls
// too. Its height is the row's.
class TabStripScroll : public QScrollArea
{
public:
    explicit TabStripScroll(QWidget *row, QWidget *parent = nullptr);

    // Once laid out, scrolls the least that shows the tab whole with the margin on either side, clear
    // of the chevrons.
    void reveal(QWidget *tab, int margin);
    // The chevron at the leading (false) or trailing (true) end; hidden while the row ends there.
    QAbstractButton *scrollButton(bool trailing) const { return trailing ? m_forward : m_back; }

    // Where a row that paints its own items has them, in the row's coordinates, leading first (a
    // chevron's click stops at each), and how much of their height below the caption holds their
    // selection mark. By default: the row's shown buttons, with a tab's selection bar.
    using Stops = std::function<QList<QRect>()>;
    void setStops(Stops stops, int belowCaption);
    QList<QRect> stops() const;
    // The part of a stop's height the chevrons centre on.
    int belowCaption() const { return m_belowCaption; }
    // Once laid out, scrolls the least that shows the area of the row (its coordinates) whole, with
    // the margin on either side, clear of the chevrons.
    void revealArea(const QRect &area, int margin);

protected:
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeButtons();
    void updateButtons();
    // Shows the first tab that lies partly or wholly beyond the end the chevron is at.
    void step(bool trailing);
    // Scrolls the least that shows area (in the row's coordinates) whole with room on either side.
    void scrollToShow(const QRect &area, int room);
    // Room kept between a revealed tab and the window's edge of the strip: a chevron's width and a gap.
    int clearance(int margin) const;

    QAbstractButton *m_back;
    QAbstractButton *m_forward;
    Stops m_stops;
    int m_belowCaption;
};

} // namespace ombrin
