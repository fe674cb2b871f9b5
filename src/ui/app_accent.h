#pragma once

#include <QColor>
#include <QEvent>

class QWidget;

namespace ombrin {

// The accent colour as a value of the widget tree: a window (or a cover's content) sets it once
// and every widget below reads it. Where no ancestor set one, the accent is the brand blue.
class AppAccent
{
public:
    static QColor defaultColor();

    // The accent in force at the widget: its own or the nearest ancestor's.
    static QColor of(const QWidget *widget);

    // Sets the accent on the widget (also as the palette's highlight, so stock controls are
    // tinted the same) and sends changeEventType() to it and to every widget below it.
    static void set(QWidget *widget, const QColor &accent);

    // The event a widget receives in event() when the accent above it changed.
    static QEvent::Type changeEventType();
};

} // namespace ombrin
