#pragma once

#include "ui/app_fonts.h"
#include "ui/work_screen.h"

#include <QAbstractButton>
#include <QColor>
#include <QLabel>
#include <QString>
#include <QWidget>

class QPushButton;
class QVBoxLayout;

namespace ombrin {

// Small pieces the meeting screens share.

// A label of one font, colour and alignment, showing its text as plain text.
QLabel *makeTextLabel(const QString &text, const QFont &font, const QColor &color, QWidget *parent,
                      Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter, bool wraps = false);

// A button that paints itself in the accent colour, marked chosen or not.
class AccentButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit AccentButton(QWidget *parent = nullptr);
    void setLook(bool chosen, const QColor &accent);
    bool isChosen() const { return m_chosen; }
    QColor accent() const { return m_accent; }

private:
    bool m_chosen = false;
    QColor m_accent;
};

// A plain filled circle or capsule (status dots, pill backgrounds).
class FilledShape : public QWidget
{
    Q_OBJECT
public:
    FilledShape(QSize fixedSize, QWidget *parent = nullptr);
    void setLook(const QColor &color, qreal opacity = 1);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color;
    qreal m_opacity = 1;
};

// A speaker's avatar (a coloured circle with a white letter) and name, optionally with a pencil;
// tappable when enabled.
class SpeakerChip : public QAbstractButton
{
    Q_OBJECT
public:
    explicit SpeakerChip(bool withPencil, QWidget *parent = nullptr);
    void setSpeaker(const QString &name, const QString &letter, const QColor &color);
    QString name() const { return m_name; }
    QString letter() const { return m_letter; }
    QColor color() const { return m_color; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_name;
    QString m_letter;
    QColor m_color;
    bool m_pencil;
};

// A transcript bubble: the text on the speaker colour, with a bar along its leading edge,
// indented under the chip's name. Interim text is quieter.
class TranscriptBubble : public QWidget
{
    Q_OBJECT
public:
    explicit TranscriptBubble(QWidget *parent = nullptr);
    // barOpacity 0 draws no bar.
    void setContent(const QString &text, const QColor &color, bool interim, qreal fillOpacity, qreal barOpacity);
    QString text() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *m_label;
    QColor m_color;
    qreal m_fillOpacity = 0.1;
    qreal m_barOpacity = 0.55;
};

// A centred block of a symbol, a bold title and a secondary explanation (errors, waiting).
class MessageBlock : public QWidget
{
    Q_OBJECT
public:
    MessageBlock(const QString &symbol, qreal symbolPoints, const QColor &symbolColor, QWidget *parent = nullptr);
    void setTexts(const QString &title, const QString &body);
    void setSymbolLook(qreal scale, qreal opacity);
    QLabel *titleLabel() const { return m_title; }
    QLabel *bodyLabel() const { return m_body; }
    QWidget *symbolView() const { return m_symbol; }

private:
    QWidget *m_symbol;
    QLabel *m_title;
    QLabel *m_body;
};

// A full-width button: bold white text on a filled rounded rectangle.
class FilledButton : public QAbstractButton
{
    Q_OBJECT
public:
    FilledButton(int height, qreal radius, qreal points, QWidget *parent = nullptr);
    void setFill(const QColor &fill);
    QColor fill() const { return m_fill; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_height;
    qreal m_radius;
    qreal m_points;
    QColor m_fill;
};

// The inline navigation bar of sheets and covers: a text button at the leading edge, a centred
// title, and an optional trailing button.
class InlineNavBar : public QWidget
{
    Q_OBJECT
public:
    InlineNavBar(const QString &title, const QString &leading, QWidget *parent = nullptr);
    QPushButton *leadingButton() const { return m_leading; }
    // Adds the trailing button (bold) and returns it.
    QPushButton *addTrailing(const QString &text);
    QLabel *titleLabel() const { return m_title; }
    // Colours the buttons (the accent).
    void setTint(const QColor &color);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QPushButton *m_leading;
    QPushButton *m_trailing = nullptr;
    QLabel *m_title;
};

// A plain text button in one font and colour.
QPushButton *makeTextButton(const QString &text, const QFont &font, const QColor &color, QWidget *parent);
void tintTextButton(QPushButton *button, const QColor &color);

} // namespace ombrin

namespace ombrin {

// The platform's spinning activity indicator (a grey arc), animated while shown.
class ActivityIndicator : public QWidget
{
    Q_OBJECT
public:
    explicit ActivityIndicator(int side, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
};

// A 0...1 value that eases in and out over 0.9 s and back again, for ever: the pulse of the meeting
// screens, started when a screen is shown.
qreal meetingPulse(qint64 startMs);

} // namespace ombrin

namespace ombrin {

// A meeting cover: the screen's pulse runs from its first showing, on the shared frame clock while
// it is visible, and can be frozen for pictures.
// A meeting under way on this screen is work that closing the program would lose.
class MeetingScreen : public WorkScreen
{
    Q_OBJECT
public:
    using WorkScreen::WorkScreen;
    // The pulse's phase frozen for pictures (none: animated).
    void setPulseForPicture(std::optional<qreal> pulse);

    Kind workKind() const override { return Kind::Meeting; }

protected:
    // 0...1, easing in and out.
    qreal pulse() const;
    // Called when the screen is shown (first and later times) and on every frame while visible.
    virtual void onShown() = 0;
    virtual void refreshPulse() = 0;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    bool m_pulseStarted = false;
    qint64 m_pulseStartMs = 0;
    std::optional<qreal> m_picturePulse;
};

// Gives a sheet its background and a column holding its navigation bar first; returns the column.
QVBoxLayout *sheetColumn(QWidget *sheet, InlineNavBar *nav, const QColor &background);

} // namespace ombrin
