#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QVariantMap>
#include <QWidget>

#include <functional>
#include <optional>

class QAbstractButton;

namespace ombrin {

class GradientCTA;
class RevealSlot;
class SecondaryTextButton;
class TourScaffold;

// One answer of a survey page: a system symbol and its label (the label is also the reported value).
struct TourOption
{
    QString symbol;
    QString label;
};

// Reports an analytics event with its properties.
using TourReporter = std::function<void(const QString &event, const QVariantMap &properties)>;

// Tour page 0: the live-recording demo (a waveform and three speakers' bubbles sliding in).
class RecordTourPage : public QWidget
{
    Q_OBJECT
public:
    RecordTourPage(const QColor &accent, std::function<void()> onNext, QWidget *parent = nullptr);
    GradientCTA *continueButton() const { return m_cta; }
    // How many bubbles are revealed.
    int shown() const { return m_shown; }
    QList<RevealSlot *> bubbles() const { return m_bubbles; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    GradientCTA *m_cta;
    QList<RevealSlot *> m_bubbles;
    int m_shown = 0;
    bool m_started = false;
};

// Tour page 1: a finished note with its action items arriving one by one.
class NotesTourPage : public QWidget
{
    Q_OBJECT
public:
    NotesTourPage(const QColor &accent, std::function<void()> onNext, QWidget *parent = nullptr);
    GradientCTA *continueButton() const { return m_cta; }
    QList<RevealSlot *> lines() const { return m_lines; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    GradientCTA *m_cta;
    QList<RevealSlot *> m_lines;
    bool m_started = false;
};

// Tour pages 2 and 3: one question with a list of answers. "Continue" is enabled once an answer is
// chosen and reports it; "Skip" reports nothing.
class QuestionPage : public QWidget
{
    Q_OBJECT
public:
    static const QList<QColor> &palette();
    static const QList<TourOption> &attributionOptions();
    static const QList<TourOption> &useCaseOptions();

    QuestionPage(const QColor &accent, const QString &headline,
                 const QString &analyticsEvent, const QString &analyticsProp, const QList<TourOption> &options,
                 std::function<void()> onNext, TourReporter report, QWidget *parent = nullptr);

    std::optional<int> selected() const { return m_selected; }
    void select(int index);
    GradientCTA *continueButton() const { return m_cta; }
    SecondaryTextButton *skipButton() const { return m_skip; }
    QList<QAbstractButton *> optionRows() const { return m_rows; }
    QList<RevealSlot *> rowSlots() const { return m_slots; }
    TourScaffold *scaffold() const { return m_scaffold; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    QList<TourOption> m_options;
    QList<QAbstractButton *> m_rows;
    QList<RevealSlot *> m_slots;
    std::optional<int> m_selected;
    TourScaffold *m_scaffold;
    GradientCTA *m_cta;
    SecondaryTextButton *m_skip;
    bool m_started = false;
};

// Tour page 4: asks for permission to notify, or not now; both end the tour.
class NotificationsPage : public QWidget
{
    Q_OBJECT
public:
    NotificationsPage(const QColor &accent, std::function<void()> onDone, std::function<void()> requestAuthorization,
                      QWidget *parent = nullptr);
    GradientCTA *enableButton() const { return m_cta; }
    SecondaryTextButton *notNowButton() const { return m_notNow; }

private:
    GradientCTA *m_cta;
    SecondaryTextButton *m_notNow;
};

} // namespace ombrin
