#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>

namespace ombrin {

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

    // Width of the text drawn with equal-width digits.
    static qreal textWidth(const QFont &font, const QString &text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    QFont m_font;
    QColor m_color;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
};

} // namespace ombrin
