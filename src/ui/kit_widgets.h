#pragma once

#include "ui/app_fonts.h"

#include <QColor>
#include <QFont>
#include <QWidget>

#include <functional>

class QLabel;

namespace ombrin {

// Small pieces screens are built from.

// A label that shows its text as plain text, in the given font and colour.
QLabel *plainLabel(const QString &text, const QFont &font, const QColor &color, QWidget *parent);
// A label holding a symbol drawn at the given point size and weight.
QLabel *symbolLabel(const QString &symbol, qreal points, FontWeight weight, const QColor &color, QWidget *parent);
// An icon and a text side by side, centred on one line.
QWidget *iconAndText(QLabel *icon, QWidget *text, int spacing, QWidget *parent);

// A one-point line in the separator colour of the current appearance (a divider between rows or
// under a header), starting `inset` points from its left edge; the inset may be worked out when the
// line is painted (to follow the text of the row below it).
class SeparatorLine : public QWidget
{
public:
    explicit SeparatorLine(QWidget *parent, int inset = 0);
    SeparatorLine(std::function<int()> inset, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    std::function<int()> m_inset;
};

// A small filled shape of one colour with fully rounded ends: a status dot, a tab underline.
class Swatch : public QWidget
{
public:
    Swatch(QSize size, QWidget *parent);
    void setColor(const QColor &color);
    QColor color() const { return m_color; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QColor m_color = Qt::transparent;
};

// A plain area of one colour, asked for at each paint so that it follows the theme: a bar's
// material, a divider.
class FilledArea : public QWidget
{
public:
    FilledArea(std::function<QColor()> color, QWidget *parent) : QWidget(parent), m_color(std::move(color)) {}

protected:
    void paintEvent(QPaintEvent *) override;

private:
    std::function<QColor()> m_color;
};

// A row of short resting bars in the accent at low opacity: a waveform while nothing sounds.
class RestingBars : public QWidget
{
public:
    explicit RestingBars(QWidget *parent);
    void setAccent(const QColor &accent);
    QColor accent() const { return m_accent; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QColor m_accent;
};

// A capsule tinted with a colour at low opacity, behind a short notice (its own layout holds the
// notice's icon and text).
class TintedCapsule : public QWidget
{
public:
    TintedCapsule(const QColor &tint, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QColor m_tint;
};

} // namespace ombrin
