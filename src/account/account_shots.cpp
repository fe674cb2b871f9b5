// The shots of the sign-in screens, for ./dev shots.
#include "account/account_shots.h"

#include "account/auth_gate_view.h"
#include "account/auth_step_view.h"
#include "platform/clock.h"
#include "platform/google_oauth_settings.h"
#include "platform/preferences.h"
#include "ui/screen_shots.h"

namespace ombrin {

namespace {

// Animations on virtual time, so each picture is the same every run.
class ShotClock
{
public:
    ShotClock() { Clock::setShared(&m_clock); }
    ~ShotClock() { Clock::setShared(nullptr); }
    void settle() { m_clock.advance(std::chrono::milliseconds(800)); }

private:
    VirtualClock m_clock;
};

const QSize windowSize(1100, 720);

// A Google client for the pictures, so the gate offers its Google button as a configured build does.
class ShotGoogleClient
{
public:
    ShotGoogleClient() { prefs().setString(key(), QStringLiteral("123456789012-abcdefghijklmnopqrstuvwxyz012345.apps.googleusercontent.com")); }
    ~ShotGoogleClient() { prefs().remove(key()); }

private:
    static Preferences &prefs() { return Preferences::standard(); }
    static QString key() { return QString::fromLatin1(GoogleOAuthSettings::clientIdKey); }
};

// The gate with the model brought into a state.
void shootGate(ScreenShots::Camera &camera, const QString &name, const std::function<void(AuthFlowModel &)> &state,
               const QSize &size = windowSize)
{
    ShotClock clock;
    ShotGoogleClient google;
    AuthGateView gate([] {});
    gate.resize(size);
    state(gate.model());
    clock.settle();
    camera.capture(name, gate, size);
}

} // namespace

void registerAccountShots()
{
    using Step = AuthFlowModel::Step;
    ScreenShots::shared().add(QStringLiteral("sign_in_gate"), [](ScreenShots::Camera &camera) {
        shootGate(camera, QStringLiteral("sign_in_gate"), [](AuthFlowModel &) {});
        shootGate(camera, QStringLiteral("sign_in_gate_error"),
                  [](AuthFlowModel &m) { m.setErrorText(AuthGateView::googleFailureText); });
        shootGate(camera, QStringLiteral("sign_in_gate_narrow"), [](AuthFlowModel &) {}, QSize(900, 640));
    }, ScreenShots::Appearances::LightAndDark);
    ScreenShots::shared().add(QStringLiteral("sign_in_steps"), [](ScreenShots::Camera &camera) {
        const struct
        {
            const char *name;
            Step step;
            bool busy;
            const char *error;
        } shots[] = {
            {"sign_in_step_email", Step::email, false, nullptr},
            {"sign_in_step_email_busy", Step::email, true, nullptr},
            {"sign_in_step_email_error", Step::email, false, "Please enter a valid email address."},
            {"sign_in_step_create", Step::create, false, nullptr},
            {"sign_in_step_create_error", Step::create, false, "Password must be at least 8 characters."},
            {"sign_in_step_sign_in", Step::signIn, false, nullptr},
            {"sign_in_step_sign_in_busy", Step::signIn, true, nullptr},
            {"sign_in_step_code", Step::code, false, nullptr},
            {"sign_in_step_code_error", Step::code, false, "Server error (400): Invalid or expired code"},
            {"sign_in_step_success", Step::success, false, nullptr},
        };
        for (const auto &s : shots) {
            shootGate(camera, QString::fromLatin1(s.name), [&s](AuthFlowModel &m) {
                m.setEmail(QStringLiteral("ada@example.com"));
                m.setFirstName(QStringLiteral("Ada"));
                m.setPassword(QStringLiteral("correct horse"));
                if (s.step == Step::code)
                    m.setCode(QStringLiteral("4821"));
                m.setStep(s.step);
                m.setBusy(s.busy);
                if (s.error)
                    m.setErrorText(QString::fromUtf8(s.error));
            });
        }
    }, ScreenShots::Appearances::LightAndDark);
}

} // namespace ombrin
