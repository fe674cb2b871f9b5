#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

namespace ombrin {

// How a processing step is drawn: done, under way, or still to come.
enum class StepDisplay { Completed, InProgress, Waiting };

// The round icon of a processing step: a filled accent circle with a check when completed, a
// faint ring with a spinning accent arc while in progress, a faint grey ring while waiting.
// Used by the processing screen (26 pt) and the inline stage list (22 pt).
class StepIcon : public QWidget
{
    Q_OBJECT
public:
    // side: the frame in points; checkPoints: the size of the check symbol.
    StepIcon(int side, qreal checkPoints, QWidget *parent = nullptr);

    static constexpr int spinPeriodMs = 900;
    static constexpr qreal lineWidth = 3.0;
    static constexpr qreal arcFraction = 0.28;

    StepDisplay display() const { return m_display; }
    QColor accent() const { return m_accent; }
    void setDisplay(StepDisplay display);
    void setAccent(const QColor &accent);
    // Paints this colour behind the icon so that its spinning repaints stop at its own rect
    // instead of repainting the widgets behind it. Use only on a plain background.
    void setOpaqueBackground(const QColor &background);
    bool isSpinning() const;
    // The arc's rotation in degrees, clockwise from the top.
    qreal rotation() const;

    QSize sizeHint() const override { return QSize(m_side, m_side); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool event(QEvent *event) override;

private:
    void updateSpinning();

    int m_side;
    qreal m_checkPoints;
    StepDisplay m_display = StepDisplay::Waiting;
    QColor m_accent;
    qint64 m_spinStartMs = 0;
};

} // namespace ombrin
