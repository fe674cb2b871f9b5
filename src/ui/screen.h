#pragma once

#include <QWidget>

namespace ombrin {

// The base of every screen: paints the system background and calls applyAccent() whenever the
// accent set above it changes, so the screen recolours its accent-coloured parts.
class Screen : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;

    // Sets the text colour of a label or button through its palette.
    static void setTextColor(QWidget *widget, const QColor &color);

protected:
    virtual void applyAccent() {}
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

} // namespace ombrin
