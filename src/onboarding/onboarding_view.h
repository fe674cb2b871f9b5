#pragma once

#include "onboarding/tour_pages.h"
#include "ui/screen.h"

#include <QColor>
#include <QImage>

#include <functional>

namespace ombrin {

class PageIndicator;

// The first-run flow: the sign-in gate until it has been passed once ("hasSeenAuthGate"), then a
// tour of five pages (recording demo, note demo, two survey questions, notifications). Leaving the
// last page calls onComplete; the window then records "hasCompletedOnboarding".
class OnboardingView : public Screen
{
    Q_OBJECT
public:
    enum class Stage { auth, tour };
    static constexpr int pageCount = 5;
    static constexpr const char *hasSeenAuthGateKey = "hasSeenAuthGate";

    // report and requestNotifications default to the analytics service and the notification centre.
    explicit OnboardingView(std::function<void()> onComplete, TourReporter report = {},
                            std::function<void()> requestNotifications = {}, QWidget *parent = nullptr);

    Stage stage() const { return m_stage; }
    int tourPage() const { return m_tourPage; }
    QWidget *currentPage() const { return m_page; }
    QWidget *gate() const { return m_gate; }
    PageIndicator *indicator() const { return m_indicator; }

    // The tour page's next action.
    void advance();

protected:
    void paintEvent(QPaintEvent *event) override;
    void applyAccent() override;

private:
    void showGate();
    void showTour();
    void buildPage();

    std::function<void()> m_onComplete;
    TourReporter m_report;
    std::function<void()> m_requestNotifications;
    Stage m_stage = Stage::auth;
    int m_tourPage = 0;
    QWidget *m_gate = nullptr;
    QWidget *m_tour = nullptr;
    PageIndicator *m_indicator = nullptr;
    QWidget *m_page = nullptr;
    QImage m_background; // painted once per size and accent
    QColor m_backgroundAccent;
};

// The row of five capsules; those up to the current page are in the accent colour.
class PageIndicator : public QWidget
{
    Q_OBJECT
public:
    explicit PageIndicator(QWidget *parent = nullptr);
    void setPage(int page);
    int filled() const { return m_page + 1; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_page = 0;
};

} // namespace ombrin
