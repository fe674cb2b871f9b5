#include "ui/tab_strip_scroll.h"

#include "ui/language_manager.h"
#include "ui/symbol_image.h"
#include "ui/system_colors.h"

#include <QAbstractButton>
#include <QLinearGradient>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>

namespace ombrin {

namespace {

constexpr int chevronWidth = 34;
// The part of a chevron's width over which the row fades out beneath it.
constexpr int fadeWidth = 14;
// The tabs draw their selection bar in this much of their height, below the caption.
constexpr int selectionBarHeight = 8;

// The control at one end of an overflowing row: the row fades out under it, and its chevron points to
// the tabs beyond that end.
class StripChevron : public QAbstractButton
{
public:
    StripChevron(bool trailing, TabStripScroll *strip) : QAbstractButton(strip), m_strip(strip), m_trailing(trailing)
    {
        setCursor(Qt::PointingHandCursor);
        // Keyboard users reach every tab with Tab, which scrolls the row by itself.
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_Hover);
        const QString name = trailing ? localized("More tabs") : localized("Previous tabs");
        setAccessibleName(name);
        setToolTip(name);
        hide();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor solid = SystemColors::background();
        QColor clear = solid;
        clear.setAlpha(0);
        const qreal outer = m_trailing ? 0 : width();
        const qreal inner = m_trailing ? fadeWidth : width() - fadeWidth;
        QLinearGradient fade(outer, 0, inner, 0);
        fade.setColorAt(0, clear);
        fade.setColorAt(1, solid);
        p.fillRect(rect(), fade);
        // Level with the tabs' captions, which may sit below a margin at the top of the row and stand
        // above the selection bar.
        QRectF glyph(m_trailing ? fadeWidth : 0, 0, width() - fadeWidth, height());
        if (const QList<QRect> stops = m_strip->stops(); !stops.isEmpty() && m_strip->widget()) {
            glyph.setTop(m_strip->widget()->mapTo(m_strip, stops.first().topLeft()).y() - y());
            glyph.setHeight(std::max(0, stops.first().height() - m_strip->belowCaption()));
        }
        const bool hot = isDown() || underMouse();
        SymbolImage::paint(p, glyph, m_trailing ? QStringLiteral("chevron.right") : QStringLiteral("chevron.left"), 14,
                           FontWeight::Semibold, hot ? SystemColors::label() : SystemColors::secondaryLabel());
    }

private:
    TabStripScroll *m_strip;
    bool m_trailing;
};

} // namespace

TabStripScroll::TabStripScroll(QWidget *row, QWidget *parent)
    : QScrollArea(parent)
    , m_back(new StripChevron(false, this))
    , m_forward(new StripChevron(true, this))
    , m_belowCaption(selectionBarHeight)
{
    setFrameShape(QFrame::NoFrame);
    // The row's own buttons (or strip) take the keyboard; the scroll around them is no stop of its own.
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    row->setAutoFillBackground(false);
    setWidget(row);
    setFixedHeight(row->sizeHint().height());
    m_back->setObjectName(QStringLiteral("tabsBack"));
    m_forward->setObjectName(QStringLiteral("tabsForward"));
    connect(m_back, &QAbstractButton::clicked, this, [this] { step(false); });
    connect(m_forward, &QAbstractButton::clicked, this, [this] { step(true); });
    QScrollBar *bar = horizontalScrollBar();
    connect(bar, &QScrollBar::valueChanged, this, &TabStripScroll::updateButtons);
    connect(bar, &QScrollBar::rangeChanged, this, &TabStripScroll::updateButtons);
}

void TabStripScroll::setStops(Stops stops, int belowCaption)
{
    m_stops = std::move(stops);
    m_belowCaption = belowCaption;
    update();
}

QList<QRect> TabStripScroll::stops() const
{
    if (m_stops)
        return m_stops();
    QList<QWidget *> tabs;
    if (widget()) {
        for (QAbstractButton *button : widget()->findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly))
            if (!button->isHidden())
                tabs.append(button);
    }
    std::sort(tabs.begin(), tabs.end(), [](QWidget *a, QWidget *b) { return a->x() < b->x(); });
    QList<QRect> rects;
    for (const QWidget *tab : std::as_const(tabs))
        rects << tab->geometry();
    return rects;
}

int TabStripScroll::clearance(int margin) const { return std::max(margin, chevronWidth + 4); }

void TabStripScroll::reveal(QWidget *tab, int margin)
{
    // The row may have been built a moment ago: its geometry is known after the layout ran.
    QPointer<QWidget> target(tab);
    QTimer::singleShot(0, this, [this, target, margin] {
        if (target)
            scrollToShow(QRect(target->mapTo(widget(), QPoint(0, 0)), target->size()), clearance(margin));
    });
}

void TabStripScroll::revealArea(const QRect &area, int margin)
{
    QTimer::singleShot(0, this, [this, area, margin] { scrollToShow(area, clearance(margin)); });
}

void TabStripScroll::scrollToShow(const QRect &area, int room)
{
    QScrollBar *bar = horizontalScrollBar();
    if (area.right() + 1 + room > bar->value() + viewport()->width())
        bar->setValue(area.right() + 1 + room - viewport()->width());
    else if (area.left() - room < bar->value())
        bar->setValue(area.left() - room);
}

void TabStripScroll::step(bool trailing)
{
    QScrollBar *bar = horizontalScrollBar();
    const int room = clearance(0);
    const int left = bar->value() + room;
    const int right = bar->value() + viewport()->width() - room;
    QList<QRect> tabs = stops();
    if (!trailing)
        std::reverse(tabs.begin(), tabs.end());
    for (const QRect &shown : std::as_const(tabs)) {
        if (trailing ? shown.right() + 1 > right : shown.left() < left)
            return scrollToShow(shown, room);
    }
    bar->setValue(trailing ? bar->maximum() : bar->minimum());
}

void TabStripScroll::updateButtons()
{
    const QScrollBar *bar = horizontalScrollBar();
    m_back->setVisible(bar->value() > bar->minimum());
    m_forward->setVisible(bar->value() < bar->maximum());
    m_back->raise();
    m_forward->raise();
}

void TabStripScroll::placeButtons()
{
    m_back->setGeometry(0, 0, chevronWidth, height());
    m_forward->setGeometry(width() - chevronWidth, 0, chevronWidth, height());
}

void TabStripScroll::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    placeButtons();
    updateButtons();
}

void TabStripScroll::wheelEvent(QWheelEvent *event)
{
    QScrollBar *bar = horizontalScrollBar();
    const QPoint delta = event->angleDelta();
    const int step = qAbs(delta.x()) > qAbs(delta.y()) ? delta.x() : delta.y();
    // A row that fits leaves the wheel to the page around it.
    if (bar->maximum() == 0 || step == 0) {
        event->ignore();
        return;
    }
    bar->setValue(bar->value() - step / 2);
    event->accept();
}

} // namespace ombrin
