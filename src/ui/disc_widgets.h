#pragma once

#include "ui/app_fonts.h"

#include <QAbstractButton>
#include <QColor>
#include <QWidget>

namespace ombrin {

// A sheet's round close button without chrome: an "xmark" centred on a filled disc. The colours
// are read when it paints, so it follows the light or dark appearance.
class CloseDisc : public QAbstractButton
{
public:
    using ColorRole = QColor (*)();
    CloseDisc(int side, ColorRole fill, ColorRole glyph, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    ColorRole m_fill;
    ColorRole m_glyph;
};

// The send button of the AI ask bars: a white up arrow on a disc of the accent while it can send,
// of grey while it is disabled. The arrow scales with the disc.
class SendDisc : public QAbstractButton
{
public:
    SendDisc(int side, QWidget *parent);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *) override;
};

// A symbol on a disc of its own colour at 15 % opacity: a success badge.
class SymbolDisc : public QWidget
{
public:
    SymbolDisc(int side, const QString &symbol, qreal symbolPoints, const QColor &color, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QString m_symbol;
    qreal m_points;
    QColor m_color;
};

} // namespace ombrin
