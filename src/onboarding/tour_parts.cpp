/*
 * Draws and arranges the pieces the tour pages share. The call to action paints itself entirely
 * and keeps its blurred shadow as an image between paints, so only a change of size or accent
 * costs a new blur. The scaffold stacks headline, optional subtitle and illustration in a column,
 * each wrapped in a RevealSlot. Its constructor fills two parallel lists, slots and curves, and
 * the first show event walks them together to start the entrance.
 */
#include "onboarding/tour_parts.h"

#include "ui/app_fonts.h"
#include "ui/language_manager.h"
#include "ui/screen.h"
#include "ui/symbol_image.h"
#include "ui/system_colors.h"

#include <QEvent>
#include <QGraphicsBlurEffect>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace ombrin {

namespace {

// These two values set the button's margins, the size test for the cached shadow and the offset it
// is drawn at, so they must change together with those formulas.
constexpr int shadowRadius = 12;
constexpr int shadowDrop = 5;

// The capsule's shape blurred into a shadow picture.
QImage blurredCapsule(const QSize &size, const QColor &colour, int radius)
{
    // Two radii of clear space on every side give the blur room to fade out. A 240 by 52 capsule
    // with radius 12 gives a 288 by 100 image, with the capsule at (24, 24).
    const QSize padded = size + QSize(4 * radius, 4 * radius);
    QImage shape(padded, QImage::Format_ARGB32_Premultiplied);
    shape.fill(Qt::transparent);
    {
        // The inner scope ends this painter before the image is converted to a pixmap.
        QPainter p(&shape);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        const QRectF r(2 * radius, 2 * radius, size.width(), size.height());
        p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
    }
    // A graphics effect needs a scene item to act on, so a temporary scene does the blurring. The
    // item owns the effect and the scene owns the item, so both go when the function returns.
    QGraphicsScene scene;
    auto *item = scene.addPixmap(QPixmap::fromImage(shape));
    auto *blur = new QGraphicsBlurEffect;
    blur->setBlurRadius(radius);
    item->setGraphicsEffect(blur);
    QImage out(padded, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p(&out);
    // The explicit source rectangle keeps the scale at 1:1; by default the scene's own bounds,
    // which the blur can enlarge, would be fitted into the image.
    scene.render(&p, QRectF(), QRectF(0, 0, padded.width(), padded.height()));
    return out;
}

} // namespace

GradientCTA::GradientCTA(const QColor &accent, const QString &title, const std::optional<QString> &icon, QWidget *parent)
    : QAbstractButton(parent), m_accent(accent), m_icon(icon)
{
    setText(title);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Room for the shadow below and around the capsule.
    setContentsMargins(shadowRadius, shadowRadius / 2, shadowRadius, shadowRadius + shadowDrop);
    // The capsule keeps its 52 when a page runs short of room: the shadow's margins come on top.
    setMinimumHeight(sizeHint().height());
}

// The cached shadow has the old accent baked in, and paintEvent compares only sizes, so it must be
// dropped here to be rebuilt.
void GradientCTA::setAccent(const QColor &accent)
{
    m_accent = accent;
    m_shadow = QImage();
    update();
}

// Adds the margins to a 240 by 52 capsule: with 12 left and right, 6 above and 17 below, the hint
// is 264 by 75. The constructor must therefore set the margins before asking for it.
QSize GradientCTA::sizeHint() const
{
    const QMargins m = contentsMargins();
    return {240 + m.left() + m.right(), 52 + m.top() + m.bottom()};
}

void GradientCTA::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange)
        update();
    QAbstractButton::changeEvent(event);
}

void GradientCTA::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect capsule = contentsRect();
    if (isEnabled()) {
        QColor shade = m_accent;
        shade.setAlphaF(0.35);
        // An empty image never matches, so this also covers the first paint and a changed accent.
        if (m_shadow.size() != capsule.size() + QSize(4 * shadowRadius, 4 * shadowRadius))
            m_shadow = blurredCapsule(capsule.size(), shade, shadowRadius);
        // Moves back by the image's two radii of padding so the shadow lies under the capsule,
        // then down by the drop.
        p.drawImage(capsule.topLeft() + QPoint(-2 * shadowRadius, -2 * shadowRadius + shadowDrop), m_shadow);
    } else {
        // Set before any drawing, so capsule, title and icon all fade alike.
        p.setOpacity(0.45);
    }
    QPainterPath path;
    path.addRoundedRect(QRectF(capsule), capsule.height() / 2.0, capsule.height() / 2.0);
    p.fillPath(path, m_accent);
    const QFont font = AppFonts::jakarta(17, FontWeight::Bold);
    const QFontMetricsF fm(font);
    const qreal textWidth = fm.horizontalAdvance(text());
    const qreal iconSize = m_icon ? 14 : 0;
    // Title and icon are centred as one group: a title 100 wide with an icon takes 100 + 8 + 14 =
    // 122 and starts 61 left of the centre.
    const qreal total = textWidth + (m_icon ? 8 + iconSize : 0);
    qreal x = capsule.center().x() - total / 2;
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(x, capsule.top(), textWidth + 1, capsule.height()), Qt::AlignVCenter | Qt::AlignLeft, text());
    if (m_icon) {
        x += textWidth + 8;
        SymbolImage::paint(p, QRectF(x, capsule.center().y() - iconSize / 2, iconSize, iconSize), *m_icon, 14,
                           FontWeight::Bold, Qt::white);
    }
}

SecondaryTextButton::SecondaryTextButton(const QString &text, QWidget *parent) : QPushButton(text, parent)
{
    setFlat(true);
    setFont(AppFonts::jakarta(14, FontWeight::Semibold));
    setMinimumHeight(36);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    // HexArgb keeps the colour's alpha, which the plain name would lose. The colour is read once,
    // at construction.
    setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; color: %1; }")
                      .arg(SystemColors::secondaryLabel().name(QColor::HexArgb)));
}

QString TourScaffold::headlineHtml(const QString &headline, const QColor &accent, const QColor &ink)
{
    // The break stays with the accent part: "One\nTwo" splits at 4 into "One\n" and "Two". Without
    // a break indexOf gives -1, the split is 0 and the whole headline takes the ink colour.
    const qsizetype split = headline.indexOf(QLatin1Char('\n')) + 1;
    const QString accentPart = headline.left(split);
    const QString inkPart = headline.mid(split);
    // Escaping comes first; the other way round, the inserted break tags would be escaped and
    // shown as text.
    auto escaped = [](const QString &text) { return text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")); };
    // One arg call with all four strings fills the places in a single pass, so a "%1" inside a
    // headline is left alone.
    return QStringLiteral("<span style=\"color:%1\">%2</span><span style=\"color:%3\">%4</span>")
        .arg(accent.name(), escaped(accentPart), ink.name(), escaped(inkPart));
}

TourScaffold::TourScaffold(const QString &headline, const QColor &accent, const std::optional<QString> &subtitle,
                           QWidget *visual, QWidget *parent)
    : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Each part in a row of its own with the page's side margins (the illustration's may give
    // way to its cards' shadows).
    const auto inset = [column](QWidget *part, int stretch) {
        auto *row = new QHBoxLayout;
        row->setContentsMargins(sideMargin, 0, sideMargin, 0);
        row->addWidget(part);
        column->addLayout(row, stretch);
        return row;
    };
    // Translated before the split, so the accent ends at the translation's own line break.
    m_headline = new QLabel(headlineHtml(localized(headline), accent, SystemColors::label()));
    m_headline->setTextFormat(Qt::RichText);
    m_headline->setTextInteractionFlags(Qt::NoTextInteraction);
    m_headline->setFont(AppFonts::fraunces(30, FontWeight::Semibold));
    m_headline->setWordWrap(true);
    column->addSpacing(26);
    auto *headlineSlot = new RevealSlot(m_headline, QPointF(0, 14));
    inset(headlineSlot, 0);
    m_slots.append(headlineSlot);
    m_curves.append(MotionCurve::spring(0.62, 0.92, 0.06));
    // Without a subtitle m_subtitle stays null and the lists hold two entries instead of three.
    if (subtitle) {
        m_subtitle = new QLabel(localized(*subtitle));
        m_subtitle->setTextFormat(Qt::PlainText);
        m_subtitle->setFont(AppFonts::jakarta(14));
        m_subtitle->setWordWrap(true);
        Screen::setTextColor(m_subtitle, SystemColors::secondaryLabel());
        column->addSpacing(10);
        auto *slot = new RevealSlot(m_subtitle, QPointF(0, 12));
        inset(slot, 0);
        m_slots.append(slot);
        m_curves.append(MotionCurve::spring(0.6, 0.95, 0.16));
    }
    auto *visualSlot = new RevealSlot(visual, QPointF(0, 18));
    visualSlot->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    // The only row with a stretch, so it takes the height the text leaves over.
    m_visualRow = inset(visualSlot, 1);
    m_slots.append(visualSlot);
    m_curves.append(MotionCurve::spring(0.66, 0.96, 0.26));
}

// Counts from sideMargin on each call, so calls don't add up: 12 leaves a margin of 12, and 0
// restores the full 24.
void TourScaffold::setVisualBleed(int points)
{
    m_visualRow->setContentsMargins(sideMargin - points, 0, sideMargin - points, 0);
}

void TourScaffold::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A page can be hidden and shown again; the flag keeps the entrance from replaying.
    if (m_appeared)
        return;
    m_appeared = true;
    // Relies on every slot having been appended together with its curve.
    for (qsizetype i = 0; i < m_slots.size(); ++i)
        m_slots[i]->reveal(m_curves[i]);
}

} // namespace ombrin
