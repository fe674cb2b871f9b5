/*
 * Draws the hub's list rows by hand: a mark on the left, a title with an optional subtitle, and on
 * the right an optional chevron and an options button. sizeHint(), resizeEvent() and paintEvent()
 * each work out the row's geometry from the same constants, padding and divider setting, so a
 * change to one usually has to be made in the others. The badge helpers stand apart from the row
 * and need only a painter and a rectangle.
 */
#include "aihub/hub_rows.h"

#include "ui/app_accent.h"
#include "ui/app_fonts.h"
#include "ui/language_manager.h"
#include "ui/symbol_image.h"
#include "ui/system_colors.h"

#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

namespace ombrin {

namespace {

constexpr int markColumn = 28;
constexpr int badgeSide = 34;
constexpr int spacing = 14;
// Used for the button's size, the least row height when there is a menu, and the width the text
// gives up to it.
constexpr int menuSide = 44;
constexpr qreal badgePoints = 15;

// Both measuring and painting take their fonts from these two functions; if they differed, the
// text would no longer fit the height that sizeHint() asks for.
QFont titleFont() { return AppFonts::system(TextStyle::Body, FontWeight::Medium); }
QFont subtitleFont() { return AppFonts::system(12); }

// The vertical ellipsis of the "More options" menus: the ellipsis symbol turned a quarter.
class VerticalEllipsisButton : public QToolButton
{
public:
    using QToolButton::QToolButton;

protected:
    // The two translations make the quarter turn go around the button's centre; without them it
    // would turn around the top left corner and the dots would land outside. The button has a
    // fixed square size, so the turned symbol still fits its rectangle.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QPointF centre = QRectF(rect()).center();
        painter.translate(centre);
        painter.rotate(90);
        painter.translate(-centre);
        SymbolImage::paint(painter, rect(), QStringLiteral("ellipsis"), 17, FontWeight::Semibold,
                           SystemColors::secondaryLabel());
    }
};

} // namespace

// The names are those used in HubActions::translateLangs(). An unknown or empty name gives the
// secondary label colour and is no error.
QColor tileColor(const QString &name)
{
    static const QHash<QString, QColor> colors = {
        {QStringLiteral("blue"), QColor(0, 122, 255)},   {QStringLiteral("red"), SystemColors::red()},
        {QStringLiteral("teal"), QColor(48, 176, 199)},  {QStringLiteral("orange"), SystemColors::orange()},
        {QStringLiteral("pink"), SystemColors::pink()},  {QStringLiteral("purple"), SystemColors::purple()},
        {QStringLiteral("indigo"), QColor(88, 86, 214)}, {QStringLiteral("green"), QColor(52, 199, 89)},
    };
    return colors.value(name, SystemColors::secondaryLabel());
}

// Shrinks the text in proportion, but not below 60 percent of 15 points, which is 9. In a 34-wide
// frame the room is 30: text 20 wide stays at 15 points, text 40 wide gets 15 * 30 / 40 = 11.25,
// and text 60 wide would get 7.5 and is held at 9.
qreal badgePointSize(const QString &text, qreal frameWidth)
{
    QFont font = AppFonts::system(badgePoints, FontWeight::Bold);
    const qreal width = QFontMetricsF(font).horizontalAdvance(text);
    // Leave a little room on each side of the frame, as a label would.
    const qreal room = frameWidth - 4;
    // The second test keeps empty text out of the division below, even when the frame is so narrow
    // that the room is negative.
    if (width <= room || width <= 0)
        return badgePoints;
    return std::max(badgePoints * 0.6, badgePoints * room / width);
}

void paintLanguageBadge(QPainter &painter, const QRectF &rect, const QString &text, const QColor &color)
{
    // The pen, brush, font and clip all change below; without the matching restore, the clip would
    // cut off whatever the caller paints next, such as the row's title.
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(SystemColors::withOpacity(color, 0.15));
    painter.drawRoundedRect(rect, 9, 9);
    QFont font = AppFonts::system(badgePointSize(text, rect.width()), FontWeight::Bold);
    painter.setFont(font);
    painter.setPen(color);
    // One line only: whatever does not fit even at the smallest size is cut at the frame.
    painter.setClipRect(rect);
    painter.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, text);
    painter.restore();
}

HubRow::HubRow(Mark mark, QString symbolOrBadge, QString title, QString subtitle, QWidget *parent)
    : QAbstractButton(parent), m_mark(mark), m_markText(std::move(symbolOrBadge)), m_subtitle(std::move(subtitle))
{
    // The title is kept as the button's own text, and paintEvent() reads it back through text().
    // The mark colour is left invalid, which stands for the accent colour.
    setText(title);
    setAccessibleName(title);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_titleColor = SystemColors::label();
}

void HubRow::setMarkColor(const QColor &color)
{
    m_markColor = color;
    update();
}

void HubRow::setTitleColor(const QColor &color)
{
    m_titleColor = color;
    update();
}

void HubRow::setVerticalPadding(int padding)
{
    m_padding = padding;
    updateGeometry();
}

// An inset of 0 or more turns the divider on and adds one pixel to the row's height; a negative
// inset means no divider. That is why the layout is told as well as the painter.
void HubRow::setDividerInset(int inset)
{
    m_dividerInset = inset;
    updateGeometry();
    update();
}

void HubRow::setChevron(bool chevron)
{
    m_chevron = chevron;
    update();
}

// The button and its menu are created on the first call, and later calls return the same menu, so
// adding the same actions twice shows them twice. The row owns the button and the button owns the
// menu, so callers must not delete it.
QMenu *HubRow::addOptionsMenu()
{
    if (!m_menuButton) {
        m_menuButton = new VerticalEllipsisButton(this);
        m_menuButton->setAccessibleName(localized("More options"));
        m_menuButton->setToolTip(m_menuButton->accessibleName());
        m_menuButton->setPopupMode(QToolButton::InstantPopup);
        m_menuButton->setAutoRaise(true);
        m_menuButton->setFixedSize(menuSide, menuSide);
        m_menuButton->setMenu(new QMenu(m_menuButton));
        m_menuButton->setCursor(Qt::PointingHandCursor);
        // Places the new button at once, since a row that already has its size may get no further
        // resize event. The null event makes the handler skip the base class.
        resizeEvent(nullptr);
    }
    return m_menuButton->menu();
}

QSize HubRow::sizeHint() const
{
    const int mark = m_mark == Mark::Symbol ? 22 : badgeSide;
    int text = QFontMetrics(titleFont()).height();
    if (!m_subtitle.isEmpty())
        text += 2 + QFontMetrics(subtitleFont()).height();
    // The menu's share has the padding taken off because it is added back below, so a row with a
    // menu is at least 44 high whatever its padding. With a badge, a menu, a padding of 10 and
    // text no taller than the badge, the parts are 34 and 44 - 20 = 24, giving 34 + 20 = 54, or 55
    // with a divider.
    const int face = std::max({mark, text, m_menuButton ? menuSide - 2 * m_padding : 0});
    return QSize(320, face + 2 * m_padding + (m_dividerInset >= 0 ? 1 : 0));
}

void HubRow::resizeEvent(QResizeEvent *event)
{
    if (event)
        QAbstractButton::resizeEvent(event);
    if (m_menuButton) {
        // The divider's pixel is left out, so the button is centred on the same face as the
        // painted parts: a height of 55 with a divider gives a face of 54 and a top of (54 - 44) /
        // 2 = 5.
        const int faceHeight = height() - (m_dividerInset >= 0 ? 1 : 0);
        m_menuButton->move(width() - horizontalInset - menuSide, (faceHeight - menuSide) / 2);
    }
}

void HubRow::enterEvent(QEnterEvent *event)
{
    m_hover = true;
    update();
    QAbstractButton::enterEvent(event);
}

void HubRow::leaveEvent(QEvent *event)
{
    m_hover = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void HubRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int faceHeight = height() - (m_dividerInset >= 0 ? 1 : 0);
    // A pressed row gets the stronger tint even while hovered, and the tint stops above the
    // divider.
    if (isDown() || m_hover)
        painter.fillRect(QRect(0, 0, width(), faceHeight), SystemColors::withOpacity(SystemColors::gray(), isDown() ? 0.16 : 0.07));

    const QColor accent = AppAccent::of(this);
    // The accent is looked up at each paint, so a row without its own mark colour follows a change
    // of accent at its next repaint.
    const QColor markColor = m_markColor.isValid() ? m_markColor : accent;
    qreal x = horizontalInset;
    const qreal middle = faceHeight / 2.0;
    switch (m_mark) {
    case Mark::Symbol:
        SymbolImage::paint(painter, QRectF(x, middle - markColumn / 2.0, markColumn, markColumn), m_markText, 20,
                           FontWeight::Regular, markColor);
        x += markColumn;
        break;
    case Mark::Badge:
        paintLanguageBadge(painter, QRectF(x, middle - badgeSide / 2.0, badgeSide, badgeSide), m_markText, markColor);
        x += badgeSide;
        break;
    // This mark ignores both the mark text and the mark colour: it is a fixed grey ellipsis on the
    // same 34-pixel rounded square as a badge.
    case Mark::EllipsisBadge: {
        const QRectF badge(x, middle - badgeSide / 2.0, badgeSide, badgeSide);
        painter.setPen(Qt::NoPen);
        painter.setBrush(SystemColors::withOpacity(SystemColors::secondaryLabel(), 0.12));
        painter.drawRoundedRect(badge, 9, 9);
        SymbolImage::paint(painter, badge, QStringLiteral("ellipsis"), 15, FontWeight::Bold, SystemColors::secondaryLabel());
        x += badgeSide;
        break;
    }
    }
    x += spacing;

    // The right edge moves left for each part present: 44 for the menu button, then 12 + 14 = 26
    // for the chevron, so a row with both gives up 70 pixels of text width. The chevron therefore
    // sits to the left of the button.
    qreal right = width() - horizontalInset;
    if (m_menuButton)
        right -= menuSide;
    if (m_chevron) {
        SymbolImage::paint(painter, QRectF(right - 12, middle - 6, 12, 12), QStringLiteral("chevron.right"), 12,
                           FontWeight::Regular, SystemColors::gray3());
        right -= 12 + spacing;
    }
    // A very narrow row could make this negative; it is held at 0, so that eliding and drawing get
    // a valid width.
    const qreal textWidth = std::max<qreal>(0, right - x);
    const QFontMetricsF titleMetrics(titleFont());
    const QFontMetricsF subtitleMetrics(subtitleFont());
    qreal textHeight = titleMetrics.height();
    if (!m_subtitle.isEmpty())
        textHeight += 2 + subtitleMetrics.height();
    // Title, 2-pixel gap and subtitle are centred as one block, so a row without a subtitle has
    // its title in the middle. The gap must match the one in sizeHint().
    qreal y = middle - textHeight / 2;
    painter.setFont(titleFont());
    painter.setPen(m_titleColor);
    painter.drawText(QRectF(x, y, textWidth, titleMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     titleMetrics.elidedText(text(), Qt::ElideRight, textWidth));
    if (!m_subtitle.isEmpty()) {
        y += titleMetrics.height() + 2;
        painter.setFont(subtitleFont());
        painter.setPen(SystemColors::secondaryLabel());
        painter.drawText(QRectF(x, y, textWidth, subtitleMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                         subtitleMetrics.elidedText(m_subtitle, Qt::ElideRight, textWidth));
    }

    // Fills the one pixel row kept free below the face, from the inset to the right edge of the
    // widget, with no inset on the right.
    if (m_dividerInset >= 0)
        painter.fillRect(QRectF(m_dividerInset, faceHeight, width() - m_dividerInset, 1), SystemColors::separator());
}

} // namespace ombrin
