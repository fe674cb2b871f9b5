/*
 * Builds and paints the small widgets of the meeting screens and drives their animation. Setters
 * store what to draw and ask for an update, and the paint handlers later draw from those stored
 * values, so callers never paint directly. Text pieces come from makeTextLabel and makeTextButton,
 * which the composite widgets use for their children. Moving parts work out their phase from
 * Clock::shared() instead of counting frames; FrameTicker only says when to redraw. Widgets
 * subscribe to it in showEvent and unsubscribe in hideEvent, so those two handlers must stay
 * paired.
 */
#include "meetings/meeting_widgets.h"

#include "ui/app_accent.h"
#include "ui/presentation.h"
#include "ui/screen.h"
#include "ui/symbol_image.h"
#include "ui/system_colors.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace ombrin {

// The format is set to plain because QLabel by default guesses whether its text is rich text; with
// plain text, a name or transcript holding angle brackets is shown letter for letter.
QLabel *makeTextLabel(const QString &text, const QFont &font, const QColor &color, QWidget *parent,
                      Qt::Alignment alignment, bool wraps)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setFont(font);
    label->setAlignment(alignment);
    label->setWordWrap(wraps);
    Screen::setTextColor(label, color);
    return label;
}

QPushButton *makeTextButton(const QString &text, const QFont &font, const QColor &color, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setFlat(true);
    button->setFont(font);
    button->setCursor(Qt::PointingHandCursor);
    tintTextButton(button, color);
    return button;
}

// Replaces the button's whole style sheet, so it can be called again for every new tint, but any
// other style set on the button is lost. HexArgb keeps the alpha, so a translucent colour stays
// translucent. A disabled button is grey whatever the tint.
void tintTextButton(QPushButton *button, const QColor &color)
{
    button->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; padding: 4px 2px; color: %1; }"
                                         "QPushButton:disabled { color: %2; }")
                              .arg(color.name(QColor::HexArgb), SystemColors::gray().name(QColor::HexArgb)));
}

// --- AccentButton, FilledShape ------------------------------------------------------------------

AccentButton::AccentButton(QWidget *parent)
    : QAbstractButton(parent)
{
    setCursor(Qt::PointingHandCursor);
}

// Stores the look and asks for a repaint. The paint handler is still QAbstractButton's pure
// virtual one, so a subclass has to draw the button from isChosen() and accent().
void AccentButton::setLook(bool chosen, const QColor &accent)
{
    m_chosen = chosen;
    m_accent = accent;
    update();
}

FilledShape::FilledShape(QSize fixedSize, QWidget *parent)
    : QWidget(parent)
{
    // A default QSize is -1 by -1 and not valid; it leaves the size to the layout or the caller.
    if (fixedSize.isValid())
        setFixedSize(fixedSize);
}

void FilledShape::setLook(const QColor &color, qreal opacity)
{
    // qFuzzyCompare is unreliable when a value is 0, and 0 is a normal opacity here, so both sides
    // are moved up by 1 before comparing. Setting the same look again costs no repaint.
    if (color == m_color && qFuzzyCompare(opacity + 1, m_opacity + 1))
        return;
    m_color = color;
    m_opacity = opacity;
    update();
}

void FilledShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(SystemColors::withOpacity(m_color, m_opacity));
    // Half the shorter side rounds the ends fully: 10 by 10 gives radius 5, a circle, and 60 by 20
    // gives radius 10, a capsule.
    const qreal radius = std::min(width(), height()) / 2.0;
    painter.drawRoundedRect(QRectF(rect()), radius, radius);
}

// --- SpeakerChip -------------------------------------------------------------------------------

SpeakerChip::SpeakerChip(bool withPencil, QWidget *parent)
    : QAbstractButton(parent)
    , m_pencil(withPencil)
{
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void SpeakerChip::setSpeaker(const QString &name, const QString &letter, const QColor &color)
{
    // Callers may set the speaker repeatedly; only a real change reaches the layout and the
    // screen.
    if (name == m_name && letter == m_letter && color == m_color)
        return;
    m_name = name;
    m_letter = letter;
    m_color = color;
    // The name is painted by hand and is not the button's text(), so assistive tools have to be
    // given it separately.
    setAccessibleName(name);
    // The size policy is Fixed and sizeHint depends on the name, so the layout must be told to ask
    // for the new width.
    updateGeometry();
    update();
}

// Adds up what paintEvent draws, so the two must change together: a 26 circle, a gap of 8, the
// name, and for the pencil another 8 plus 10. The 2 added at the end makes room for the pencil's
// box, which is 12 wide. With a name 50.3 wide the sum is 102.3, rounded up to 103, plus 2 gives
// 105, and the pencil's box ends at 34 + 50.3 + 8 + 12 = 104.3.
QSize SpeakerChip::sizeHint() const
{
    const QFontMetricsF metrics(AppFonts::jakarta(12, FontWeight::Bold));
    qreal width = 26 + 8 + metrics.horizontalAdvance(m_name);
    if (m_pencil)
        width += 8 + 10;
    return QSize(int(std::ceil(width)) + 2, 26);
}

void SpeakerChip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const qreal midY = height() / 2.0;
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_color);
    painter.drawEllipse(QRectF(0, midY - 13, 26, 26));
    painter.setPen(Qt::white);
    painter.setFont(AppFonts::jakarta(12, FontWeight::Bold));
    painter.drawText(QRectF(0, midY - 13, 26, 26), Qt::AlignCenter, m_letter);
    painter.setPen(m_color);
    // Measured with the same font as in sizeHint; a different font here would move the pencil out
    // of the room reserved for it.
    const QFontMetricsF metrics(painter.font());
    const qreal nameWidth = metrics.horizontalAdvance(m_name);
    painter.drawText(QRectF(34, 0, nameWidth + 1, height()), Qt::AlignLeft | Qt::AlignVCenter, m_name);
    if (m_pencil) {
        QColor tertiary = SystemColors::label();
        tertiary.setAlphaF(0.3);
        SymbolImage::paint(painter, QRectF(34 + nameWidth + 8, midY - 6, 12, 12), QStringLiteral("pencil"), 9,
                           FontWeight::Semibold, tertiary);
    }
}

// --- TranscriptBubble ---------------------------------------------------------------------------

TranscriptBubble::TranscriptBubble(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    // 34 indent plus the bubble's own inner margins.
    layout->setContentsMargins(34 + 12, 9, 12, 9);
    // The label wraps, so the bubble's height follows from its width and text, and paintEvent
    // simply fills whatever height the layout gives.
    m_label = makeTextLabel(QString(), AppFonts::jakarta(15), SystemColors::label(), this, Qt::AlignLeft | Qt::AlignTop, true);
    m_label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_label);
}

// Only the text colour depends on interim; the caller picks the fill and bar strengths, so a
// quieter bubble needs lower opacities passed in as well.
void TranscriptBubble::setContent(const QString &text, const QColor &color, bool interim, qreal fillOpacity,
                                  qreal barOpacity)
{
    m_label->setText(text);
    Screen::setTextColor(m_label, interim ? SystemColors::secondaryLabel() : SystemColors::label());
    m_color = color;
    m_fillOpacity = fillOpacity;
    m_barOpacity = barOpacity;
    update();
}

QString TranscriptBubble::text() const
{
    return m_label->text();
}

void TranscriptBubble::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QRectF bubble(34, 0, width() - 34, height());
    painter.setBrush(SystemColors::withOpacity(m_color, m_fillOpacity));
    painter.drawRoundedRect(bubble, 14, 14);
    if (m_barOpacity > 0) {
        painter.setBrush(SystemColors::withOpacity(m_color, m_barOpacity));
        // The bar stops 6 short of the top and bottom: a bubble 40 high gets a bar 28 high. Below
        // a height of 12 the difference would turn negative, so it is held at 0.
        painter.drawRoundedRect(QRectF(bubble.left(), 6, 3, std::max<qreal>(0, height() - 12)), 2, 2);
    }
}

// --- MessageBlock -------------------------------------------------------------------------------

namespace {

// Draws one symbol that can be scaled and faded about its centre without changing the widget's
// size, so a pulsing symbol does not push the texts under it around.
class SymbolView : public QWidget
{
public:
    SymbolView(const QString &symbol, qreal points, const QColor &color, QWidget *parent)
        : QWidget(parent), m_symbol(symbol), m_points(points), m_color(color)
    {
        setFixedSize(int(points * 1.4), int(points * 1.4));
    }
    void setLook(qreal scale, qreal opacity)
    {
        m_scale = scale;
        m_opacity = opacity;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setOpacity(m_opacity);
        const QPointF c = QRectF(rect()).center();
        // Moves the origin to the centre, scales, and moves back; scaling alone would grow the
        // symbol away from the top left corner.
        painter.translate(c);
        painter.scale(m_scale, m_scale);
        painter.translate(-c);
        SymbolImage::paint(painter, QRectF(rect()), m_symbol, m_points, FontWeight::Semibold, m_color);
    }

private:
    QString m_symbol;
    qreal m_points;
    QColor m_color;
    qreal m_scale = 1;
    qreal m_opacity = 1;
};

} // namespace

MessageBlock::MessageBlock(const QString &symbol, qreal symbolPoints, const QColor &symbolColor, QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    // With no symbol a plain QWidget stands in, so m_symbol is never null and symbolView() can be
    // used without a check.
    m_symbol = symbol.isEmpty() ? new QWidget(this) : new SymbolView(symbol, symbolPoints, symbolColor, this);
    layout->addWidget(m_symbol, 0, Qt::AlignHCenter);
    m_title = makeTextLabel(QString(), AppFonts::jakarta(15, FontWeight::Bold), SystemColors::label(), this, Qt::AlignHCenter, true);
    m_body = makeTextLabel(QString(), AppFonts::jakarta(13), SystemColors::secondaryLabel(), this, Qt::AlignHCenter, true);
    layout->addWidget(m_title);
    layout->addWidget(m_body);
}

void MessageBlock::setTexts(const QString &title, const QString &body)
{
    m_title->setText(title);
    m_body->setText(body);
}

void MessageBlock::setSymbolLook(qreal scale, qreal opacity)
{
    // The cast gives null for the plain widget of a block without a symbol, and the call then does
    // nothing. SymbolView has no Q_OBJECT, so qobject_cast would not do here.
    if (auto *view = dynamic_cast<SymbolView *>(m_symbol))
        view->setLook(scale, opacity);
}

// --- FilledButton -------------------------------------------------------------------------------

FilledButton::FilledButton(int height, qreal radius, qreal points, QWidget *parent)
    : QAbstractButton(parent)
    , m_height(height)
    , m_radius(radius)
    , m_points(points)
{
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(height);
}

void FilledButton::setFill(const QColor &fill)
{
    m_fill = fill;
    update();
}

QSize FilledButton::sizeHint() const
{
    // The width is only a suggestion, because the Expanding policy lets the layout stretch the
    // button; the height is fixed in the constructor.
    return QSize(200, m_height);
}

void FilledButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_fill);
    // Pressing dims the fill only: the opacity goes back to 1 before the text is drawn.
    if (isDown())
        painter.setOpacity(0.8);
    painter.drawRoundedRect(QRectF(rect()), m_radius, m_radius);
    painter.setOpacity(1);
    painter.setPen(Qt::white);
    painter.setFont(AppFonts::jakarta(m_points, FontWeight::Bold));
    painter.drawText(rect(), Qt::AlignCenter, text());
}

// --- InlineNavBar -------------------------------------------------------------------------------

InlineNavBar::InlineNavBar(const QString &title, const QString &leading, QWidget *parent)
    : QWidget(parent)
{
    setFixedHeight(52);
    m_title = makeTextLabel(title, AppFonts::jakarta(17, FontWeight::Semibold), SystemColors::label(), this, Qt::AlignCenter);
    m_leading = makeTextButton(leading, AppFonts::jakarta(17), AppAccent::defaultColor(), this);
    // The leading button is the screen's "Cancel" or "Close".
    PresentedOverlay::setCloseButton(m_leading);
}

QPushButton *InlineNavBar::addTrailing(const QString &text)
{
    m_trailing = makeTextButton(text, AppFonts::jakarta(15, FontWeight::Bold), AppAccent::defaultColor(), this);
    // Places the new button and narrows the title at once, without waiting for a resize. The
    // handler ignores its event, so null is fine.
    resizeEvent(nullptr);
    return m_trailing;
}

// Colours the buttons that exist now. One added later starts in the default accent, so call this
// after addTrailing.
void InlineNavBar::setTint(const QColor &color)
{
    for (QPushButton *button : {m_leading, m_trailing}) {
        if (button)
            tintTextButton(button, color);
    }
}

void InlineNavBar::resizeEvent(QResizeEvent *)
{
    m_leading->adjustSize();
    m_leading->move(16, (height() - m_leading->height()) / 2);
    if (m_trailing) {
        m_trailing->adjustSize();
        m_trailing->move(width() - 16 - m_trailing->width(), (height() - m_trailing->height()) / 2);
    }
    // Both sides reserve the wider button, which keeps the title centred in the bar: at width 400
    // with buttons of 60 and 80, side is 104 and the title runs from 104 to 296. The 24 is the
    // margin of 16 plus a gap of 8. In a very narrow bar the title shrinks to width 0.
    const int side = std::max(m_leading->width(), m_trailing ? m_trailing->width() : 0) + 24;
    m_title->setGeometry(side, 0, std::max(0, width() - 2 * side), height());
}

} // namespace ombrin

#include "platform/clock.h"
#include "ui/frame_ticker.h"

#include <cmath>

namespace ombrin {

ActivityIndicator::ActivityIndicator(int side, QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(side, side);
}

void ActivityIndicator::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal line = std::max<qreal>(2, width() / 12.0);
    // A stroke lies half outside its path, so the ring is pulled in by a full line width to keep
    // it from being cut at the widget's edge.
    const QRectF ring = QRectF(rect()).adjusted(line, line, -line, -line);
    QPen pen(SystemColors::withOpacity(SystemColors::secondaryLabel(), 0.25), line);
    painter.setPen(pen);
    painter.drawEllipse(ring);
    pen.setColor(SystemColors::secondaryLabel());
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    // One turn takes 900 ms. Qt counts angles in sixteenths of a degree, anticlockwise from three
    // o'clock, so the minus sign makes the arc turn clockwise: 225 ms into a turn gives 90
    // degrees, and the arc starts at six o'clock.
    const int start = -int((Clock::shared().monotonicMs() % 900) * 360 / 900) * 16;
    painter.drawArc(ring, start, 100 * 16);
}

void ActivityIndicator::showEvent(QShowEvent *)
{
    FrameTicker::shared().subscribe(this, [this] { update(); });
}

void ActivityIndicator::hideEvent(QHideEvent *)
{
    FrameTicker::shared().unsubscribe(this);
}

// The whole part of legs counts finished 900 ms legs and the fraction is the position in the
// current one; odd legs run backwards, and the cosine softens both ends. At 225 ms t is 0.25 and
// the result about 0.15; at 1125 ms legs is 1.25, t turns from 0.25 into 0.75, and the result is
// about 0.85.
qreal meetingPulse(qint64 startMs)
{
    constexpr double periodMs = 900;
    const double legs = double(Clock::shared().monotonicMs() - startMs) / periodMs;
    double t = legs - std::floor(legs);
    if (int(std::floor(legs)) % 2 == 1)
        t = 1 - t; // auto-reverse
    return 0.5 - 0.5 * std::cos(M_PI * t);
}

} // namespace ombrin

namespace ombrin {

void MeetingScreen::setPulseForPicture(std::optional<qreal> pulse)
{
    m_picturePulse = pulse;
    // Applied at once, so a picture does not depend on a frame arriving first.
    refreshPulse();
}

qreal MeetingScreen::pulse() const
{
    return m_picturePulse ? *m_picturePulse : meetingPulse(m_pulseStartMs);
}

void MeetingScreen::showEvent(QShowEvent *event)
{
    Screen::showEvent(event);
    // Only the first showing sets the start. A screen hidden and shown again goes on in the phase
    // it would have reached had it stayed visible.
    if (!m_pulseStarted) {
        m_pulseStarted = true;
        m_pulseStartMs = Clock::shared().monotonicMs();
    }
    // Runs after the start time is set, so an onShown that reads pulse() gets a valid phase, and
    // before the first frame callback is subscribed.
    onShown();
    FrameTicker::shared().subscribe(this, [this] { refreshPulse(); });
}

void MeetingScreen::hideEvent(QHideEvent *event)
{
    FrameTicker::shared().unsubscribe(this);
    Screen::hideEvent(event);
}

// The palette colour only shows because autoFillBackground is on. The sheet must not have a layout
// yet, since a QWidget accepts just one. Margins and spacing are 0, so the bar touches the edges
// and callers add their own spacing below it.
QVBoxLayout *sheetColumn(QWidget *sheet, InlineNavBar *nav, const QColor &background)
{
    sheet->setAutoFillBackground(true);
    QPalette palette = sheet->palette();
    palette.setColor(QPalette::Window, background);
    sheet->setPalette(palette);
    auto *column = new QVBoxLayout(sheet);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(nav);
    return column;
}

} // namespace ombrin
