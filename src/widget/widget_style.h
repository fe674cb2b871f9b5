#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QString>
#include <QWidget>

namespace ombrin {

// Looks and texts shared by the widget's views.
namespace widgetstyle {

// Brand teal (sRGB 15, 118, 110).
inline QColor brandTeal(qreal opacity = 1.0)
{
    QColor c(15, 118, 110);
    c.setAlphaF(float(opacity));
    return c;
}

inline QColor white(qreal opacity = 1.0)
{
    QColor c(Qt::white);
    c.setAlphaF(float(opacity));
    return c;
}

// Text styles, largest first, with the pixel sizes of the type ramp the widget uses.
enum class TextStyle { title, title2, title3, callout, caption, caption2 };
int pixelSize(TextStyle style);
// The system font in its default design at the style's size.
QFont font(TextStyle style, bool bold = false);

// The program's translations, in force in the host for the language chosen in the program (the English
// keys are their ids): a key without an entry is shown as itself.
QString localized(const char *key);
// A key that counts, its "%n" filled with the count in the language's plural form.
QString localized(const char *key, qint64 count);

// Fills rect with a top-leading to bottom-trailing gradient of brand teal at the two opacities, in the
// container's rounded outline.
void paintContainerGradient(QPainter &painter, const QRectF &rect, qreal endOpacity);

} // namespace widgetstyle

// A plain-text label in one of the widget's text styles. Lines may get extra spacing; a one-line label
// cuts a text wider than itself at its end with an ellipsis.
class WidgetText : public QLabel
{
public:
    WidgetText(const QString &text, widgetstyle::TextStyle style, bool bold, const QColor &colour,
               QWidget *parent = nullptr);

    void setExtraLineSpacing(int pixels);
    void setOneLine(bool oneLine);
    QColor colour() const { return m_colour; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QStringList lines() const;

    QColor m_colour;
    int m_extraLineSpacing = 0;
    bool m_oneLine = false;
};

// A symbol image drawn in the colour and at the size of a text style. Known names: "mic.fill",
// "waveform.circle.fill", "doc.text.fill".
class SymbolImage : public QWidget
{
public:
    SymbolImage(const QString &name, widgetstyle::TextStyle style, const QColor &colour, QWidget *parent = nullptr);

    QString name() const { return m_name; }
    QColor colour() const { return m_colour; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_name;
    widgetstyle::TextStyle m_style;
    QColor m_colour;
};

} // namespace ombrin
