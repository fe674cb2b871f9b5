#pragma once

#include "account/auth_flow_model.h"
#include "ui/presentation.h"
#include "ui/screen.h"

#include <QColor>
#include <QPointer>

#include <functional>

class QLabel;
class QUrl;

namespace ombrin {

class AuthStepView;
class CapsuleButton;

// The sign-in gate: a hero picture beside the product word, a tagline and the ways on (Google,
// e-mail, guest). The e-mail steps and the success screen show in a sheet over it whenever the flow
// model's step is not entry; closing the sheet by any means returns to entry and clears the error.
// The gate stores nothing; onDone is called each time the user leaves it.
class AuthGateView : public Screen
{
    Q_OBJECT
public:
    static inline const QColor ink = QColor(18, 22, 28);
    // The ink as drawn: near-black would vanish on the dark appearance, which takes the label colour.
    static QColor shownInk();
    static inline const QString googleFailureText = QStringLiteral(QT_TRID_NOOP("Google sign-in didn't complete. Please try again."));
    static constexpr const char *termsAddress = "https://tessarine.app/terms";
    static constexpr const char *privacyAddress = "https://tessarine.app/privacy";

    explicit AuthGateView(std::function<void()> onDone, QWidget *parent = nullptr);
    ~AuthGateView() override;

    AuthFlowModel &model() { return *m_model; }
    // The hero pane's width for a gate of that width: half of it, never under 360 points.
    static int heroWidth(int gateWidth);

    // The terms sentence as rich text: its two links ("terms", "privacy") drawn in linkColour.
    static QString agreementHtml(const QColor &linkColour);
    // Where the terms sentence's links open (the desktop's browser unless set); tests put their own.
    void setLinkOpener(std::function<void(const QUrl &)> open) { m_openLink = std::move(open); }

    // The Google button's two outcomes, as the button reports them.
    void googleTokenReceived(const QString &idToken);
    void googleFailed();

    // Parts the tests and pictures reach.
    QWidget *heroPane() const { return m_hero; }
    QLabel *errorLabel() const { return m_error; }
    CapsuleButton *emailButton() const { return m_emailButton; }
    CapsuleButton *guestButton() const { return m_guestButton; }
    QWidget *googleButton() const { return m_googleButton; }
    Sheet *sheet() const { return m_sheet; }
    AuthStepView *stepView() const;
    QLabel *agreementLabel() const { return m_agreement; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void applyAccent() override;

private:
    void modelChanged();
    void openSheet();
    void showAgreement();

    std::function<void()> m_onDone;
    AuthFlowModel *m_model;
    QWidget *m_hero;
    QLabel *m_error;
    QWidget *m_googleButton = nullptr;
    CapsuleButton *m_emailButton;
    CapsuleButton *m_guestButton;
    QLabel *m_agreement;
    std::function<void(const QUrl &)> m_openLink;
    QPointer<Sheet> m_sheet;
};

} // namespace ombrin
