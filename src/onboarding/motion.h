#pragma once

#include <QPointF>
#include <QPointer>
#include <QWidget>

#include <functional>

class QGraphicsOpacityEffect;

namespace ombrin {

// A timing curve from 0 (start) to 1 (rest) over seconds since the motion began.
struct MotionCurve
{
    enum class Kind { Spring, EaseOut, EaseInOut };
    Kind kind = Kind::Spring;
    double response = 0.5;   // spring: period of the undamped motion, seconds
    double damping = 1.0;    // spring: damping fraction
    double duration = 0.35;  // eased curves, seconds
    double delay = 0;        // seconds before the motion begins

    static MotionCurve spring(double response, double damping, double delay = 0) { return {Kind::Spring, response, damping, 0, delay}; }
    static MotionCurve easeOut(double duration, double delay = 0) { return {Kind::EaseOut, 0, 0, duration, delay}; }
    static MotionCurve easeInOut(double duration, double delay = 0) { return {Kind::EaseInOut, 0, 0, duration, delay}; }

    // Progress t seconds after the start (the delay included); springs may overshoot 1.
    double progress(double t) const;
    // Seconds after which the motion is at rest.
    double settleTime() const;
};

// Holds one widget and moves it from a hidden form (transparent, shifted) to its place along a curve,
// on the shared frame clock. Before show() the content is drawn in the hidden form. The fading takes
// a graphics effect only while the slot moves or hides, and only where no other effect is above or
// below (Qt cannot paint one effect inside another): a slot put inside another slot, or inside a
// fading widget, stays hidden until its motion starts and then moves without fading.
class RevealSlot : public QWidget
{
    Q_OBJECT
public:
    RevealSlot(QWidget *content, QPointF hiddenOffset, QWidget *parent = nullptr);

    QWidget *content() const { return m_content; }
    // Starts the motion now (calls made again restart it).
    void reveal(const MotionCurve &curve);
    // Jumps to the hidden form or to the place.
    void setRevealed(bool revealed);
    // 0 hidden, 1 in place (beyond while a spring overshoots).
    double amount() const { return m_amount; }
    bool isMoving() const { return m_moving; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void apply(double amount);
    void frame();
    // Gives up the fading for good (the slot is inside another one, which fades).
    void stopFading();

    QWidget *m_content;
    QPointF m_hiddenOffset;
    QPointer<QGraphicsOpacityEffect> m_opacity;
    bool m_fades = true;
    MotionCurve m_curve;
    qint64 m_startMs = 0;
    double m_amount = 0;
    bool m_moving = false;
};

} // namespace ombrin
