#pragma once

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QWidget>

class QPainter;

namespace ombrin {

class ClockTimer;

// A one-line text whose digits all take the width of the widest digit, so running figures
// (timers, percentages) do not jiggle as they change. Repaints only when its text changes.
class MonoDigitLabel : public QWidget
{
    Q_OBJECT
public:
    explicit MonoDigitLabel(QWidget *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    void setTextFont(const QFont &font);
    void setColor(const QColor &color);
    void setAlignment(Qt::Alignment alignment) { m_alignment = alignment; update(); }
    // Paint this colour behind the text so that its changes repaint only this widget.
    void setOpaqueBackground(const QColor &background);
    // When on, a figure that grows rolls its changed characters up into place.
    void setRollsUpward(bool rolls) { m_rollsUpward = rolls; }
    static constexpr int rollDurationMs = 150;
    bool isRolling() const;

    // Width of the text drawn with equal-width digits.
    static qreal textWidth(const QFont &font, const QString &text);
    // Draws the text with equal-width digits in the painter's font, starting at a baseline point.
    static void drawText(QPainter &painter, const QPointF &baseline, const QString &text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void drawLine(class QPainter &painter, const QString &text, qreal dy, const QString *onlyWhereDifferentFrom,
                  bool drawDifferent);
    qreal rollProgress() const;

    QString m_text;
    QString m_previous;
    bool m_rollsUpward = false;
    qint64 m_rollStartMs = 0;
    QPointer<ClockTimer> m_rollTimer;
    QFont m_font;
    QColor m_color;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
};

} // namespace ombrin
