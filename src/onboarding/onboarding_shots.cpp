// The shots of the onboarding flow, for ./dev shots.
#include "onboarding/onboarding_shots.h"

#include "onboarding/onboarding_view.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "ui/screen_shots.h"

namespace ombrin {

namespace {

// Puts a hand-driven clock in place of the shared one for the length of a scope, so that a shot
// shows an exact moment of a motion. Declare it before the view: the view is then destroyed first
// and does not outlive the clock it reads. Scopes must not nest, because the destructor clears the
// shared clock rather than putting back an earlier one.
class ShotClock
{
public:
    ShotClock() { Clock::setShared(&m_clock); }
    ~ShotClock() { Clock::setShared(nullptr); }
    void advance(int ms) { m_clock.advance(std::chrono::milliseconds(ms)); }

private:
    VirtualClock m_clock;
};

const QSize windowSize(1100, 720);

} // namespace

void registerOnboardingShots(QSize minimumWindow)
{
    ScreenShots::shared().add(QStringLiteral("onboarding"), [minimumWindow](ScreenShots::Camera &camera) {
        Preferences &prefs = Preferences::standard();
        // The shots overwrite this stored flag to choose the gate or the tour, so its value is
        // kept here and written back after the last capture.
        const bool seen = prefs.boolFor(QLatin1String(OnboardingView::hasSeenAuthGateKey));
        const struct
        {
            QSize size;
            QString suffix;
        } sizes[] = {{windowSize, QString()}, {minimumWindow, QStringLiteral("_minimum")}};
        for (const auto &[size, suffix] : sizes) {
            {
                ShotClock clock;
                prefs.setBool(QLatin1String(OnboardingView::hasSeenAuthGateKey), false);
                // The callbacks are lambdas that do nothing, not empty functions: the view
                // replaces an empty reporter or notification request with the real service.
                OnboardingView view([] {}, [](const QString &, const QVariantMap &) {}, [] {});
                view.resize(size);
                clock.advance(500);
                camera.capture(QStringLiteral("onboarding_0_gate") + suffix, view, size);
            }
            prefs.setBool(QLatin1String(OnboardingView::hasSeenAuthGateKey), true);
            // Indexed by page, so the names must follow the tour's order and number at least
            // pageCount.
            const char *names[] = {"onboarding_1_record", "onboarding_2_notes", "onboarding_3_attribution",
                                   "onboarding_4_use_case", "onboarding_5_notifications"};
            for (int page = 0; page < OnboardingView::pageCount; ++page) {
                // A new clock and view for each page, so no motion or choice carries over from the
                // page before.
                ShotClock clock;
                OnboardingView view([] {}, [](const QString &, const QVariantMap &) {}, [] {});
                for (int i = 0; i < page; ++i)
                    view.advance();
                // The use-case page is shown with its fifth answer chosen, which captures the
                // selected row and the enabled button.
                if (auto *question = qobject_cast<QuestionPage *>(view.currentPage()); question && page == 3)
                    question->select(4);
                view.resize(size);
                view.show();
                // The page must be shown before the clock moves, since its show event records the
                // start of the motions. The last recording bubble takes longest: a delay of 1.19 s
                // plus about 1.29 s to settle, just under 2.5 s.
                clock.advance(2500); // every entrance has settled
                camera.capture(QString::fromLatin1(names[page]) + suffix, view, size);
            }
        }
        {
            // The list mid-entrance: rows still rising in.
            ShotClock clock;
            OnboardingView view([] {}, [](const QString &, const QVariantMap &) {}, [] {});
            view.advance();
            view.advance();
            view.resize(windowSize);
            view.show();
            // Row i starts at 0.25 + 0.07 * i seconds, so at 0.6 s rows one to four are under way
            // and the later ones are still hidden.
            clock.advance(600);
            camera.capture(QStringLiteral("onboarding_3_attribution_entering"), view, windowSize);
        }
        prefs.setBool(QLatin1String(OnboardingView::hasSeenAuthGateKey), seen);
    }, ScreenShots::Appearances::LightAndDark);
    // The tour's first page in every interface language.
    ScreenShots::shared().add(QStringLiteral("languages_onboarding"), [](ScreenShots::Camera &camera) {
        Preferences &prefs = Preferences::standard();
        const bool seen = prefs.boolFor(QLatin1String(OnboardingView::hasSeenAuthGateKey));
        // With the flag set, the view's constructor goes straight to the tour.
        prefs.setBool(QLatin1String(OnboardingView::hasSeenAuthGateKey), true);
        ScreenShots::inEveryLanguage([&](const QString &code) {
            ShotClock clock;
            OnboardingView view([] {}, [](const QString &, const QVariantMap &) {}, [] {});
            view.resize(windowSize);
            view.show();
            clock.advance(2500);
            camera.capture(QStringLiteral("languages_onboarding_") + code, view, windowSize);
        });
        prefs.setBool(QLatin1String(OnboardingView::hasSeenAuthGateKey), seen);
    });
}

} // namespace ombrin
