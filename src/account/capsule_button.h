#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QFont>
#include <QPixmap>

namespace ombrin {

// A full-width capsule button with an optional picture before its title: the outlined faces of the
// sign-in gate (system background, thin separator border) and its filled primary buttons.
class CapsuleButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit CapsuleButton(QWidget *parent = nullptr);

    // The gate's outlined face: system background, a 1-point separator border and the 16-point
    // semibold title in the label colour, with `picture` before `title`.
    void setOutlinedFace(const QPixmap &picture, const QString &title);

    void setFill(const QColor &fill);
    // A border drawn inside the capsule's edge; width 0 draws none.
    void setBorder(const QColor &color, qreal width);
    void setTitleFont(const QFont &font);
    void setTitleColor(const QColor &color);
    // The picture before the title, drawn at its device-independent size.
    void setPicture(const QPixmap &picture);
    void setSpacing(int spacing);
    // The whole button is drawn at this opacity (the busy look of the primary buttons).
    void setOpacity(qreal opacity);
    qreal opacity() const { return m_opacity; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_fill = Qt::transparent;
    QColor m_border = Qt::transparent;
    qreal m_borderWidth = 0;
    QFont m_font;
    QColor m_titleColor = Qt::black;
    QPixmap m_picture;
    int m_spacing = 10;
    qreal m_opacity = 1.0;
};

} // namespace ombrin
