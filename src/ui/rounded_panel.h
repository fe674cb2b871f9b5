#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

namespace ombrin {

// A rounded-rectangle card: optional fill, optional inner border, optional soft shadow. The
// shadow is drawn inside the widget's margins (shadowMargins()) and blurred once per size.
class RoundedPanel : public QWidget
{
    Q_OBJECT
public:
    explicit RoundedPanel(QWidget *parent = nullptr);

    void setRadius(qreal radius) { m_radius = radius; update(); }
    void setFill(const QColor &fill) { m_fill = fill; update(); }
    void setBorder(const QColor &color, qreal width) { m_border = color; m_borderWidth = width; update(); }
    // Shadow of the colour, blur radius and offset; the widget keeps room for it around the card.
    void setShadow(const QColor &color, int blurRadius, QPointF offset);
    QMargins shadowMargins() const;
    QRectF cardRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    qreal m_radius = 14;
    QColor m_fill = Qt::transparent;
    QColor m_border = Qt::transparent;
    qreal m_borderWidth = 0;
    QColor m_shadowColor = Qt::transparent;
    int m_shadowBlur = 0;
    QPointF m_shadowOffset;
    QImage m_shadow;
};

} // namespace ombrin
