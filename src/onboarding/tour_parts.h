#pragma once

#include "onboarding/motion.h"

#include <QAbstractButton>
#include <QColor>
#include <QImage>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <optional>

class QHBoxLayout;

class QLabel;

namespace ombrin {

// The tour's call to action: a white title (and optional symbol) on an accent capsule with a soft
// accent shadow; disabled it is drawn at 0.45 without its shadow and takes no clicks.
class GradientCTA : public QAbstractButton
{
    Q_OBJECT
public:
    GradientCTA(const QColor &accent, const QString &title, const std::optional<QString> &icon, QWidget *parent = nullptr);

    void setAccent(const QColor &accent);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QColor m_accent;
    std::optional<QString> m_icon;
    QImage m_shadow; // blurred once per size and colour
};

// "Skip" and "Not now": a plain text button in the secondary colour.
class SecondaryTextButton : public QPushButton
{
    Q_OBJECT
public:
    explicit SecondaryTextButton(const QString &text, QWidget *parent = nullptr);
};

// One tour page's frame: the two-colour headline, an optional subtitle and the illustration, which
// arrive one after another (rising and fading in) when the page is first shown.
class TourScaffold : public QWidget
{
    Q_OBJECT
public:
    // `headline` is one English text; its first line shows in the accent colour, the rest in ink, so each
    // language breaks its sentence where its grammar allows.
    TourScaffold(const QString &headline, const QColor &accent, const std::optional<QString> &subtitle, QWidget *visual,
                 QWidget *parent = nullptr);

    static constexpr int sideMargin = 24;

    QLabel *headline() const { return m_headline; }
    QLabel *subtitle() const { return m_subtitle; }
    bool appeared() const { return m_appeared; }
    QList<RevealSlot *> slots() const { return m_slots; }
    // Lets the illustration reach that far into the side margins, so that the faces of cards
    // drawn with shadow margins of that size line up with the headline.
    void setVisualBleed(int points);

    // The headline's rich text: the shown headline escaped, its first line (with its break) in the accent colour.
    static QString headlineHtml(const QString &headline, const QColor &accent, const QColor &ink);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLabel *m_headline;
    QLabel *m_subtitle = nullptr;
    QHBoxLayout *m_visualRow = nullptr;
    QList<RevealSlot *> m_slots;
    QList<MotionCurve> m_curves;
    bool m_appeared = false;
};

} // namespace ombrin
