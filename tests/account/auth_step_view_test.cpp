/*
 * Checks the step view by itself, with no gate or sheet around it. Tests change the model and read
 * the widgets, or use the widgets and read the model, since the view binds the two in both
 * directions. Each step has its own set of widgets, and an accessor returns null for a widget the
 * current step lacks. Address checks go to the fake backend, whose replies move the model to its
 * next step.
 */
#include "account/auth_fields.h"
#include "account/auth_step_view.h"
#include "account/capsule_button.h"

#include "platform/preferences.h"

#include "support/async.h"
#include "support/fake_backend.h"
#include "support/temp_home.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace ombrin;
using namespace ombrin::test;
using Step = AuthFlowModel::Step;

namespace {

// The view needs some ink colour; none of these tests looks at it.
const QColor ink(18, 22, 28);

// The member order matters: view refers to model, so model is declared first, built first and
// destroyed last. Both exist before SetUp() makes the fake the backend.
class AuthStepViewTest : public TempHomeTest
{
protected:
    void SetUp() override
    {
        TempHomeTest::SetUp();
        backend.useAsBackend();
    }
    FakeBackend backend;
    AuthFlowModel model;
    int done = 0;
    AuthStepView view{model, ink, [this] { ++done; }};
};

TEST_F(AuthStepViewTest, EachStepShowsItsOwnScreen)
{
    // What one step must show. The four flags say which input fields exist, not merely which are
    // visible.
    struct Case
    {
        Step step;
        QString title;  // header title; empty for the success layout
        QString primary;
        bool email, firstName, password, code;
    };
    const QList<Case> cases{
        {Step::email, QStringLiteral("Sign in or create account"), QStringLiteral("Continue"), true, false, false, false},
        {Step::create, QStringLiteral("Create account"), QStringLiteral("Create account"), false, true, true, false},
        {Step::signIn, QStringLiteral("Sign in"), QStringLiteral("Sign in"), false, false, true, false},
        {Step::code, QStringLiteral("Confirm email"), QStringLiteral("Verify & continue"), false, false, false, true},
        {Step::success, QString(), QStringLiteral("Start using Ombrin"), false, false, false, false},
    };
    model.setEmail(QStringLiteral("ada@example.com"));
    for (const Case &c : cases) {
        // No event loop turn follows, so the view has to switch its screen within setStep().
        model.setStep(c.step);
        SCOPED_TRACE(c.primary.toStdString());
        EXPECT_EQ(view.shownStep(), c.step);
        // The success screen has no header title; the null pointer is read as an empty string to
        // match its row.
        EXPECT_EQ(view.headerTitle() ? view.headerTitle()->text() : QString(), c.title);
        ASSERT_TRUE(view.primary());
        EXPECT_EQ(view.primary()->text(), c.primary);
        EXPECT_EQ(view.emailEdit() != nullptr, c.email);
        EXPECT_EQ(view.firstNameEdit() != nullptr, c.firstName);
        EXPECT_EQ(view.passwordField() != nullptr, c.password);
        EXPECT_EQ(view.codeField() != nullptr, c.code);
        // Success is the one step without a way to close: its primary button leads on.
        EXPECT_EQ(view.closeButton() != nullptr, c.step != Step::success);
    }
    model.setStep(Step::create);
    EXPECT_EQ(view.heading()->text(), QStringLiteral("Welcome — let's set\nup your account"));
    EXPECT_EQ(view.passwordField()->edit()->placeholderText(), QStringLiteral("8+ characters"));
}

TEST_F(AuthStepViewTest, FieldsAreBoundToTheModelBothWays)
{
    model.setStep(Step::email);
    // Emptied first, so the typed characters make up the whole address.
    view.emailEdit()->setText(QString());
    QTest::keyClicks(view.emailEdit(), QStringLiteral("ada@x.io"));
    EXPECT_EQ(model.email(), QStringLiteral("ada@x.io"));
    model.setStep(Step::code);
    // The letter is filtered out: "12a" reaches the model as "12". Below, clearing the model's
    // code empties the field, which is the other direction.
    view.codeField()->edit()->setText(QStringLiteral("12a"));
    EXPECT_EQ(model.code(), QStringLiteral("12"));
    model.setCode(QString());
    EXPECT_EQ(view.codeField()->code(), QString());
}

TEST_F(AuthStepViewTest, ThePrimaryButtonWaitsWhileARequestRuns)
{
    // The held reply keeps the model busy for as long as the button is being inspected.
    backend.on(QStringLiteral("POST"), QStringLiteral("/api/v1/auth/email/check"), ScriptedReply::stalled());
    model.setStep(Step::email);
    model.setEmail(QStringLiteral("ada@example.com"));
    view.primary()->click();
    EXPECT_TRUE(model.busy());
    EXPECT_EQ(view.primary()->text(), QStringLiteral("Checking…"));
    EXPECT_FALSE(view.primary()->isEnabled());
    EXPECT_DOUBLE_EQ(view.primary()->opacity(), 0.7);
    // Return in the field is not blocked: a second check starts.
    QTest::keyClick(view.emailEdit(), Qt::Key_Return);
    // Two requests are expected: one from the click and one from Return.
    ASSERT_TRUE(backend.waitForRequests(QStringLiteral("POST"), QStringLiteral("/api/v1/auth/email/check"), 2));
    backend.releaseStalls();
    // Lets both replies be dealt with while the model and the view still exist.
    ASSERT_TRUE(waitUntil([&] { return !model.busy(); }));
}

TEST_F(AuthStepViewTest, CloseAndChangeMoveTheStepAndClearTheError)
{
    model.setEmail(QStringLiteral("ada@example.com"));
    model.setStep(Step::signIn);
    model.setErrorText(QStringLiteral("Email or password is incorrect."));
    EXPECT_TRUE(view.errorLabel()->isVisibleTo(&view));
    EXPECT_EQ(view.errorLabel()->text(), QStringLiteral("Email or password is incorrect."));
    // Change goes back to the e-mail step and drops the error, but keeps the address for
    // correction.
    static_cast<QAbstractButton *>(view.changeButton())->click();
    EXPECT_EQ(model.step(), Step::email);
    EXPECT_FALSE(model.errorText().has_value());
    EXPECT_EQ(view.emailEdit()->text(), QStringLiteral("ada@example.com"));
    EXPECT_FALSE(view.errorLabel()->isVisibleTo(&view));

    // Change has already cleared the first error, so closing needs a new one to prove that it
    // clears too.
    model.setErrorText(QStringLiteral("x"));
    static_cast<QAbstractButton *>(view.closeButton())->click();
    EXPECT_EQ(model.step(), Step::entry);
    EXPECT_FALSE(model.errorText().has_value());
    EXPECT_EQ(model.email(), QStringLiteral("ada@example.com"));
}

TEST_F(AuthStepViewTest, GreetingsUseTheNamesTheModelKnows)
{
    // Replies are used in order: the first check knows a name, the second does not.
    backend.on(QStringLiteral("POST"), QStringLiteral("/api/v1/auth/email/check"),
               QList<ScriptedReply>{ScriptedReply::json({{QStringLiteral("exists"), true}, {QStringLiteral("first_name"), QStringLiteral("Ada")}}),
                                    ScriptedReply::json({{QStringLiteral("exists"), true}})});
    model.setEmail(QStringLiteral("ada@example.com"));
    await(model.submitEmail());
    EXPECT_EQ(view.heading()->text(), QStringLiteral("Welcome back, Ada"));
    // The second reply has no first_name, so "Ada" from the first must be forgotten; a kept name
    // would greet the wrong person once the address changes.
    await(model.submitEmail());
    EXPECT_EQ(view.heading()->text(), QStringLiteral("Welcome back"));

    model.setStep(Step::success);
    // With no name known, "you're in" takes the place that the name would have in the heading.
    EXPECT_EQ(view.heading()->text(), QStringLiteral("You're all set, you're in"));
    // Each press runs the callback again, and the view leaves the step to its owner.
    view.primary()->click();
    view.primary()->click();
    EXPECT_EQ(done, 2);
    EXPECT_EQ(model.step(), Step::success);
}

} // namespace
