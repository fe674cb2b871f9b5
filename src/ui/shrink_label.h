#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>

namespace ombrin {

// One line of plain text that shrinks down to a minimum scale before it is cut with an ellipsis.
class ShrinkLabel : public QWidget
{
    Q_OBJECT
public:
    explicit ShrinkLabel(QWidget *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    void setTextFont(const QFont &font);
    QFont textFont() const { return m_font; }
    void setColor(const QColor &color);
    QColor color() const { return m_color; }
    void setMinimumScale(qreal scale) { m_minimumScale = scale; update(); }

    // The font and text as drawn at the given width.
    QFont fittedFont(qreal width) const;
    QString fittedText(qreal width) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    QFont m_font;
    QColor m_color;
    qreal m_minimumScale = 0.8;
};

} // namespace ombrin
