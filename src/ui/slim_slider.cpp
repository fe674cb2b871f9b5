/*
 * Draws a horizontal slider and turns pointer positions into whole-number edits. A left press or
 * drag runs through dragTo() and valueAt() and ends in valueEdited(); m_value is untouched on that
 * path, so the thumb moves only once setValue() is called. Painting goes the other way, from
 * m_value through fillWidth() to an offset on the track. Both directions rely on trackWidth() and
 * the same half-thumb inset, so these must change together.
 */
#include "ui/slim_slider.h"

#include "ui/app_accent.h"
#include "ui/system_colors.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace ombrin {

SlimSlider::SlimSlider(double lower, double upper, QWidget *parent)
    : QWidget(parent), m_lower(lower), m_upper(upper), m_value(lower), m_tint(AppAccent::of(this))
{
    // This is the class constant, which hides QWidget::height().
    setFixedHeight(height);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAttribute(Qt::WA_TranslucentBackground);
    setCursor(Qt::PointingHandCursor);
}

void SlimSlider::setValue(double value)
{
    if (value == m_value)
        return;
    m_value = value;
    update();
}

void SlimSlider::setRange(double lower, double upper)
{
    // The value is kept even when it falls outside the new range.
    m_lower = lower;
    m_upper = upper;
    update();
}

void SlimSlider::setTint(const QColor &tint)
{
    m_tint = tint;
    update();
}

double SlimSlider::trackWidth() const
{
    // A widget narrower than the thumb gets width 0, for which valueAt() reports nothing and no
    // edit is emitted.
    return std::max(0.0, width() - thumbDiameter);
}

std::optional<double> SlimSlider::valueAt(double x, double width, double lower, double upper)
{
    // The negated comparison also rejects a NaN width.
    if (!(width > 0) || !std::isfinite(x))
        return std::nullopt;
    const double fraction = std::clamp(x / width, 0.0, 1.0);
    // In a range of 0 to 10 on a 200 wide track, x = 47 gives 0.235, then 2.35, then 2.
    return std::round(fraction * (upper - lower) + lower);
}

double SlimSlider::fillWidth(double width, double value, double lower, double upper)
{
    const double span = upper - lower;
    // Value 15 in 10 to 20 gives 0.5. A value below the range gives a negative width: no fill is
    // painted, but the thumb still moves left by it.
    const double fraction = span != 0 ? (value - lower) / span : 0.0;
    return width * fraction;
}

void SlimSlider::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A slider that cannot be moved now (while its value is being used) shows it by fading.
    if (!isEnabled())
        painter.setOpacity(0.4);
    const double left = thumbDiameter / 2;
    const double width = trackWidth();
    const double middle = height / 2.0;
    const QRectF track(left, middle - trackHeight / 2, width, trackHeight);
    painter.setPen(Qt::NoPen);
    painter.setBrush(SystemColors::withOpacity(SystemColors::secondaryLabel(), 0.25));
    painter.drawRoundedRect(track, trackHeight / 2, trackHeight / 2);

    const double fill = fillWidth(width, m_value, m_lower, m_upper);
    if (fill > 0) {
        painter.setBrush(m_tint);
        painter.drawRoundedRect(QRectF(left, track.top(), fill, trackHeight), trackHeight / 2, trackHeight / 2);
    }
    // The thumb's centre sits at the end of the fill, also when the value lies outside the range.
    const QRectF thumb(left + fill - thumbDiameter / 2, middle - thumbDiameter / 2, thumbDiameter, thumbDiameter);
    // A faint disc, slightly larger and lower than the thumb, is painted first so that only its
    // rim shows as a shadow.
    painter.setBrush(QColor(0, 0, 0, 38));
    painter.drawEllipse(thumb.translated(0, 0.5).adjusted(-0.5, -0.5, 0.5, 0.5));
    painter.setBrush(m_tint);
    painter.drawEllipse(thumb);
}

void SlimSlider::dragTo(double x)
{
    // The track starts half a thumb in, so a pointer at x = 7 means the lower bound.
    if (const std::optional<double> value = valueAt(x - thumbDiameter / 2, trackWidth(), m_lower, m_upper))
        Q_EMIT valueEdited(*value);
}

void SlimSlider::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_dragging = true;
    dragTo(event->position().x());
}

void SlimSlider::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging)
        dragTo(event->position().x());
}

void SlimSlider::mouseReleaseEvent(QMouseEvent *event)
{
    // Releasing another button during a drag does not end it.
    if (!m_dragging || event->button() != Qt::LeftButton)
        return;
    m_dragging = false;
    Q_EMIT committed();
}

} // namespace ombrin
