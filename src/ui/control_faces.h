#pragma once

#include "ui/app_fonts.h"

#include <QAbstractButton>
#include <QColor>
#include <QPointer>

namespace ombrin {

// How strongly a control face that is disabled is drawn.
inline constexpr qreal disabledOpacity = 0.35;

// The circular control face of the record and live meeting screens: a symbol (18 pt semibold)
// in a 52 pt circle of the secondary background; the symbol fades while the button is disabled.
class ControlFaceButton : public QAbstractButton
{
    Q_OBJECT
public:
    ControlFaceButton(const QString &symbolName, const QColor &color, QWidget *parent = nullptr);
    // Another size of the same face (the record screen's 30 pt close button, 13 pt bold symbol).
    ControlFaceButton(const QString &symbolName, const QColor &color, int side, qreal symbolPoints, FontWeight weight,
                      QWidget *parent = nullptr);

    static constexpr int defaultSide = 52;

    QString symbolName() const { return m_symbol; }
    void setSymbol(const QString &symbolName, const QColor &color);
    QColor symbolColor() const { return m_color; }
    QSize sizeHint() const override { return QSize(m_side, m_side); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_symbol;
    QColor m_color;
    int m_side;
    qreal m_points;
    FontWeight m_weight;
};

// The large record button: the microphone face (accent circle with a shadow and a white
// microphone) or the stop face (red circle, ring and a rounded square that breathes while
// recording); the whole face fades while the button is disabled.
class RecordButton : public QAbstractButton
{
    Q_OBJECT
public:
    enum class Face { Microphone, Stop };
    explicit RecordButton(QWidget *parent = nullptr);

    static constexpr int circle = 64;
    static constexpr int pulsePeriodMs = 800;

    Face face() const { return m_face; }
    void setFace(Face face);
    QColor accent() const { return m_accent; }
    void setAccent(const QColor &accent);
    // Breathing of the stop square: on only while recording.
    void setPulsing(bool pulsing);
    bool isPulsing() const;
    // The stop square's scale now (1.0 at rest, up to 1.12).
    qreal squareScale() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void updateTimer();

    Face m_face = Face::Microphone;
    QColor m_accent;
    bool m_pulsing = false;
    qint64 m_pulseStartMs = 0;
};

// The capsule "Done" button: a check and the label in white on the accent, or in the secondary text
// colour on pale grey while it is disabled.
class DoneCapsuleButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit DoneCapsuleButton(QWidget *parent = nullptr);
    void setAccent(const QColor &accent);
    QColor fillColor() const;
    QColor inkColor() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QColor m_accent;
};

} // namespace ombrin
