#pragma once

#include "ui/capsule_sprite.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

namespace ombrin {

// The animated bar row that says "listening". Its motion comes from the bar index alone: every
// bar swings between two heights at its own tempo, for ever, once the view is first shown.
// Driven by one timer on the program's clock that runs only while the view is visible.
class LiveWaveform : public QWidget
{
    Q_OBJECT
public:
    LiveWaveform(const QColor &accent, int barCount, qreal maxHeight, QWidget *parent = nullptr);

    static constexpr qreal barWidth = 3.5;
    static constexpr qreal barSpacing = 3.0;

    // Per-bar values.
    static double seed(int index);
    static qreal opacity(int index);
    static double factorWhenPhase(int index, bool phase);
    static double durationSeconds(int index);
    static double delaySeconds(int index);
    // The bar's height factor t seconds after the view set its phase (before: the resting height).
    static double factorAt(int index, double seconds);

    QColor accent() const { return m_accent; }
    void setAccent(const QColor &accent);
    // Paint this colour behind the bars so their repaints stay inside this widget.
    void setOpaqueBackground(const QColor &background);
    int barCount() const { return m_barCount; }
    qreal maxHeight() const { return m_maxHeight; }
    bool phase() const { return m_phase; }
    bool isAnimating() const;
    // Current height of a bar in points.
    qreal barHeight(int index) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    double elapsedSeconds() const;

    QColor m_accent;
    int m_barCount;
    qreal m_maxHeight;
    bool m_phase = false;
    qint64 m_phaseStartMs = 0;
    CapsuleSprite m_solid;
    CapsuleSprite m_faint;
};

} // namespace ombrin
