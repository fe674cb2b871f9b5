#pragma once

#include "ui/capsule_sprite.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace ombrin {

// The level-driven waveform of the record screen: a row of bars whose heights follow the input
// level, tallest in the middle, each with a little randomness. The bars move only when the level
// changes, easing to their new height over 0.1 s.
class WaveformView : public QWidget
{
    Q_OBJECT
public:
    WaveformView(float level, const QColor &accentColor, int barCount, QWidget *parent = nullptr);

    static constexpr qreal barWidth = 4.0;
    static constexpr qreal barSpacing = 3.0;
    static constexpr qreal heightScale = 80.0;
    static constexpr qreal minimumHeight = 4.0;
    static constexpr float restingFactor = 0.1f;
    static constexpr int animationMs = 100;

    // The height factor a bar heads for at a level: level × weight × factor, where the weight is
    // 1 in the middle and 0.4 at the first bar, and factor is the random draw in [0.7, 1.3].
    static float targetFactor(float level, int index, int totalBars, float randomFactor);
    // A bar's drawn height in points for a factor.
    static qreal heightFor(float factor) { return qMax(minimumHeight, qreal(factor) * heightScale); }

    // Replaces the random draw (tests); it must return values in [0.7, 1.3].
    void setRandomSource(std::function<float()> source) { m_random = std::move(source); }

    float level() const { return m_level; }
    void setLevel(float level);
    void setAccentColor(const QColor &color);
    // Paint this colour behind the bars so their repaints stay inside this widget.
    void setOpaqueBackground(const QColor &background);
    int barCount() const { return m_bars.size(); }
    // A bar's height in points as drawn now, and the one it is heading for.
    qreal barHeight(int index) const;
    qreal targetHeight(int index) const { return heightFor(m_bars.at(index).to); }
    bool isAnimating() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    struct Bar
    {
        float from = restingFactor;
        float to = restingFactor;
    };
    float factorNow(const Bar &bar) const;
    double progress() const;

    float m_level;
    QColor m_accent;
    QList<Bar> m_bars;
    qint64 m_animationStartMs = 0;
    std::function<float()> m_random;
    CapsuleSprite m_sprite;
};

} // namespace ombrin
