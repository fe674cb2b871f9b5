/*
 * Drives a live AuthGateView with clicks, key events and a scripted backend, then checks what the
 * gate, its sheet and its model show. The fixture builds a new gate for each test. A press on a
 * gate button either leaves through the callback or opens the sheet, whose step view follows the
 * step held in the model, and backend replies move that step on. Replies arrive asynchronously, so
 * the tests wait for a condition before reading a result. The language and appearance tests build
 * gates of their own, after the setting has changed, and use two helpers that read drawn pixels
 * and hovered links.
 */
#include "account/auth_fields.h"
#include "account/auth_gate_view.h"
#include "account/auth_step_view.h"
#include "account/capsule_button.h"

#include "platform/preferences.h"
#include "ui/presentation.h"
#include "ui/screen_shots.h"
#include "ui/system_colors.h"

#include "support/async.h"
#include "support/fake_backend.h"
#include "support/temp_home.h"

#include <QImage>
#include <atomic>
#include <QKeyEvent>
#include <QLabel>
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QTextDocument>
#include <QUrl>

using namespace ombrin;
using namespace ombrin::test;
using Step = AuthFlowModel::Step;

namespace {

// The gate's callback captures the fixture and counts into done, so the gate must not outlive it.
// TearDown drops the gate explicitly instead of leaving that to member destruction.
class AuthGateViewTest : public TempHomeTest
{
protected:
    // The order counts: the base class prepares the environment, then the fake becomes the
    // backend, and only then is the gate built, so it never sees another backend.
    void SetUp() override
    {
        TempHomeTest::SetUp();
        backend.useAsBackend();
        gate = std::make_unique<AuthGateView>([this] { ++done; });
        gate->resize(900, 640);
        gate->show();
    }
    void TearDown() override
    {
        // The gate goes before the base class tears down, while the environment it was built in
        // still stands.
        gate.reset();
        TempHomeTest::TearDown();
    }
    // There is no sheet before the first opening, and a dismissed sheet object may still exist, so
    // a non-null pointer alone does not mean shown.
    bool sheetShown() const { return gate->sheet() && !gate->sheet()->isDismissed(); }

    FakeBackend backend;
    std::unique_ptr<AuthGateView> gate;
    // How often the gate has called its leave callback.
    int done = 0;
};

TEST_F(AuthGateViewTest, TheHeroTakesHalfTheWidthButNeverLessThan360)
{
    // Half of 640 is 320, which lies under the floor, so 360 wins. The widths in the loop are past
    // that point and give plain halves: 900 gives 450 and 1600 gives 800.
    EXPECT_EQ(AuthGateView::heroWidth(640), 360);
    for (const auto &[width, hero] : {std::pair{900, 450}, std::pair{1600, 800}}) {
        EXPECT_EQ(AuthGateView::heroWidth(width), hero);
        gate->resize(width, 640);
        // Lets pending layout work run before the pane's width is read.
        QCoreApplication::processEvents();
        EXPECT_EQ(gate->heroPane()->width(), hero) << width;
    }
}

TEST_F(AuthGateViewTest, GuestLeavesEachTimeWithoutChangingTheStep)
{
    // Two presses must count twice: the gate keeps no "already left" state, and a guest never
    // enters the step flow or opens the sheet.
    gate->guestButton()->click();
    gate->guestButton()->click();
    EXPECT_EQ(done, 2);
    EXPECT_EQ(gate->model().step(), Step::entry);
    EXPECT_FALSE(sheetShown());
}

TEST_F(AuthGateViewTest, ClosingTheSheetReturnsToEntryClearsTheErrorAndKeepsTheTypedAddress)
{
    // Reports the failure directly, without running a Google sign-in. isVisibleTo() asks whether
    // the label is hidden within the gate, whatever the state of the window itself.
    gate->googleFailed();
    EXPECT_EQ(gate->errorLabel()->text(), AuthGateView::googleFailureText);
    EXPECT_TRUE(gate->errorLabel()->isVisibleTo(gate.get()));

    gate->emailButton()->click();
    ASSERT_TRUE(sheetShown());
    AuthStepView *steps = gate->stepView();
    ASSERT_TRUE(steps);
    EXPECT_EQ(steps->shownStep(), Step::email);
    // The Google error stays until something replaces it.
    EXPECT_EQ(steps->errorLabel()->text(), AuthGateView::googleFailureText);
    // Goes through the model, not the field; the field of the next opening has to pick the address
    // up from there.
    gate->model().setEmail(QStringLiteral("ada@example.com"));

    gate->sheet()->dismiss(); // as dragging it away would
    // Read without waiting: dismissing the sheet puts the model back to entry and clears the error
    // in the same call.
    EXPECT_EQ(gate->model().step(), Step::entry);
    EXPECT_FALSE(gate->model().errorText().has_value());
    EXPECT_FALSE(gate->errorLabel()->isVisibleTo(gate.get()));

    gate->emailButton()->click();
    ASSERT_TRUE(sheetShown());
    EXPECT_EQ(gate->stepView()->emailEdit()->text(), QStringLiteral("ada@example.com"));
    // static_cast checks nothing at run time, so the close widget has to remain a QAbstractButton
    // for this click to be valid.
    static_cast<QAbstractButton *>(gate->stepView()->closeButton())->click();
    EXPECT_EQ(gate->model().step(), Step::entry);
    // The step changes within the click, but the sheet may need some turns of the event loop to
    // go, hence the wait.
    ASSERT_TRUE(waitUntil([&] { return !sheetShown(); }));
}

TEST_F(AuthGateViewTest, AGoogleSignInOpensTheSheetOnTheSuccessScreen)
{
    // The replies are used up in order: the first token is refused with 401, the second one is
    // accepted and brings the account.
    backend.on(QStringLiteral("POST"), QStringLiteral("/api/v1/auth/google"),
               QList<ScriptedReply>{ScriptedReply::detail(401, QStringLiteral("bad token")),
                                    ScriptedReply::json({{QStringLiteral("token"), QStringLiteral("t")},
                                                         {QStringLiteral("user_id"), QStringLiteral("u")},
                                                         {QStringLiteral("email"), QStringLiteral("ada@example.com")},
                                                         {QStringLiteral("first_name"), QStringLiteral("Ada")}})});
    gate->googleTokenReceived(QStringLiteral("refused"));
    ASSERT_TRUE(waitUntil([&] { return gate->model().errorText().has_value(); }));
    // The 401 is shown as the general session text; the backend's own detail, "bad token", does
    // not reach the user. A refusal also leaves the sheet closed.
    EXPECT_EQ(gate->errorLabel()->text(), QStringLiteral("Session expired. Please restart the app."));
    EXPECT_FALSE(sheetShown());

    gate->googleTokenReceived(QStringLiteral("accepted"));
    // No e-mail step came before this, so the success itself has to open the sheet. The heading
    // takes "Ada" from first_name in the reply.
    ASSERT_TRUE(waitUntil([&] { return sheetShown(); }));
    EXPECT_EQ(gate->stepView()->shownStep(), Step::success);
    EXPECT_EQ(gate->stepView()->heading()->text(), QStringLiteral("You're all set, Ada"));
    // The callback runs only on this press, not when the sign-in succeeds.
    gate->stepView()->primary()->click();
    EXPECT_EQ(done, 1);
}

TEST_F(AuthGateViewTest, ARequestThatEndsAfterTheSheetClosedOpensItAgainOnItsStep)
{
    ScriptedReply held = ScriptedReply::json({{QStringLiteral("exists"), true}});
    // A stalled reply is held back until releaseStalls(), which leaves time to close the sheet
    // while the check is still under way.
    held.stall = true;
    backend.on(QStringLiteral("POST"), QStringLiteral("/api/v1/auth/email/check"), held);
    gate->emailButton()->click();
    gate->model().setEmail(QStringLiteral("ada@example.com"));
    gate->stepView()->primary()->click();
    // The request must have reached the backend before the sheet is closed; otherwise the test
    // would not prove that a running request survives the closing.
    ASSERT_TRUE(backend.waitForRequests(QStringLiteral("POST"), QStringLiteral("/api/v1/auth/email/check"), 1));
    static_cast<QAbstractButton *>(gate->stepView()->closeButton())->click();
    EXPECT_EQ(gate->model().step(), Step::entry);
    backend.releaseStalls();
    // The reply says the account exists, so the model goes from entry to signIn and the gate opens
    // the sheet again. Step and sheet are awaited together, as they need not change in the same
    // moment.
    ASSERT_TRUE(waitUntil([&] { return gate->model().step() == Step::signIn && sheetShown(); }));
    EXPECT_EQ(gate->stepView()->shownStep(), Step::signIn);
}

// The sheet opens with the keyboard in its first field and each later step takes it too: typed text
// lands without a click. Return checks the address; a name's Return goes on to the password, and a
// password's Return sends nothing. Both roads, to an account that exists and to a new one.
TEST_F(AuthGateViewTest, TypingStartsAtOnceInEachStep)
{
    // One road through the flow: what the address check answers, the step that then asks for a
    // password, and the path its button posts to.
    struct Row
    {
        bool exists;
        Step passwordStep;
        const char *submitPath;
    };
    const Row rows[] = {
        {true, Step::signIn, "/api/v1/auth/email/login"},
        {false, Step::create, "/api/v1/auth/email/signup"},
    };
    // Sends each character to whatever widget has the focus at that moment, as a keyboard would,
    // and returns the widget focused at the start. Callers compare that with the field they
    // expect, so a step that fails to take the focus is noticed. The character travels as the
    // event's text, which is what a line edit inserts.
    const auto type = [](const QString &text) {
        QWidget *field = QApplication::focusWidget();
        for (const QChar c : text) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(QApplication::focusWidget(), &key);
        }
        return field;
    };
    std::atomic<bool> exists = false; // read on the fake's own thread
    // One handler serves both rounds: it reads the flag when a request comes in, so changing
    // exists is enough to change the answer.
    backend.handle(QStringLiteral("POST"), QStringLiteral("/api/v1/auth/email/check"),
                   [&exists](const RecordedRequest &) { return ScriptedReply::json({{QStringLiteral("exists"), exists.load()}}); });
    for (const Row &row : rows) {
        SCOPED_TRACE(row.submitPath);
        exists = row.exists;
        // The request counts below are meant per round. Without this, the second round's wait for
        // one address check would be met by the check of the first.
        backend.clearRequests();
        // Refused, so the step stays and nothing arrives after the sheet is gone.
        backend.on(QStringLiteral("POST"), QLatin1String(row.submitPath), ScriptedReply::detail(400, QStringLiteral("Not now")));
        // The model keeps the address after the sheet closes, so the second round would otherwise
        // type behind the old text.
        gate->model().setEmail(QString());
        gate->model().setPassword(QString());
        // Qt has a focus widget only in the active window, and type() depends on one.
        QApplication::setActiveWindow(gate.get());
        gate->emailButton()->click();
        ASSERT_TRUE(sheetShown());
        ASSERT_EQ(type(QStringLiteral("ada@example.com")), gate->stepView()->emailEdit()) << "the address field has the keyboard";
        EXPECT_EQ(gate->model().email(), QStringLiteral("ada@example.com"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        ASSERT_TRUE(backend.waitForRequests(QStringLiteral("POST"), QStringLiteral("/api/v1/auth/email/check"), 1));
        // Waits for the step the view shows, not just the model's, because the next characters go
        // to a field of the new screen.
        ASSERT_TRUE(waitUntil([&] { return gate->stepView() && gate->stepView()->shownStep() == row.passwordStep; }));

        // Only a new account is asked for a name. Its field has the focus first, and Return has to
        // hand the focus to the password field, which the check after this block relies on.
        if (row.passwordStep == Step::create) {
            ASSERT_EQ(type(QStringLiteral("Ada")), gate->stepView()->firstNameEdit()) << "the name field has the keyboard";
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            EXPECT_EQ(gate->model().firstName(), QStringLiteral("Ada"));
            EXPECT_TRUE(backend.requests(QStringLiteral("POST"), QLatin1String(row.submitPath)).empty()) << "a name's Return sends nothing";
        }
        ASSERT_EQ(type(QStringLiteral("correct horse")), gate->stepView()->passwordField()->edit())
            << "the password field has the keyboard";
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // Runs pending events first, so that work queued by Return gets its turn before the
        // request list is read.
        QCoreApplication::processEvents();
        EXPECT_TRUE(backend.requests(QStringLiteral("POST"), QLatin1String(row.submitPath)).empty())
            << "a password's Return sends nothing; the button does";
        gate->stepView()->primary()->click();
        ASSERT_TRUE(backend.waitForRequests(QStringLiteral("POST"), QLatin1String(row.submitPath), 1));
        const auto sent = backend.requests(QStringLiteral("POST"), QLatin1String(row.submitPath));
        EXPECT_EQ(sent.front().json().value(QStringLiteral("password")).toString(), QStringLiteral("correct horse"));
        EXPECT_EQ(sent.front().json().value(QStringLiteral("email")).toString(), QStringLiteral("ada@example.com"));
        // The refusal must have been handled before the sheet is dismissed, since a request that
        // ends later can open the sheet again.
        ASSERT_TRUE(waitUntil([&] { return !gate->model().busy(); }));
        gate->sheet()->dismiss();
        // The next round presses the e-mail button and needs to start with no sheet shown.
        ASSERT_TRUE(waitUntil([&] { return !sheetShown(); }));
    }
}

// How far the lightest or darkest pixel of the widget, as drawn in the gate, stands from the colour.
float strongestContrast(QWidget *top, QWidget *widget, const QColor &against)
{
    // Grabs from the top widget, not from the widget itself, so that the background painted behind
    // it by its parents is in the picture. mapTo() turns the widget's corner into the coordinates
    // of top.
    const QImage image = top->grab(QRect(widget->mapTo(top, QPoint(0, 0)), widget->size())).toImage();
    // Lightness runs from 0 to 1, so the result does too. A dark pixel of 0.1 on a ground of 0.95
    // gives 0.85, while a widget drawn wholly in the ground colour gives about 0.
    float strongest = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            strongest = std::max(strongest, std::abs(QColor(image.pixel(x, y)).lightnessF() - against.lightnessF()));
    }
    return strongest;
}

// Where each link of a rich-text label lies, found as a mouse finds it: the first point, in reading order, over
// which the label reports the link hovered.
QList<std::pair<QString, QPoint>> linksUnderTheMouse(QLabel *label)
{
    QList<std::pair<QString, QPoint>> found;
    QString hovered;
    // sendEvent() delivers directly, so hovered is already filled in when the call below returns.
    const auto connection = QObject::connect(label, &QLabel::linkHovered, [&](const QString &link) { hovered = link; });
    // Tries every second pixel in both directions, from 1, 3, 5 onwards: a quarter of the points,
    // and still finer than a line of text.
    for (int y = 1; y < label->height(); y += 2) {
        for (int x = 1; x < label->width(); x += 2) {
            // Emptied before each move, so that a point counts only if this very move reported a
            // link.
            hovered.clear();
            QMouseEvent move(QEvent::MouseMove, QPointF(x, y), label->mapToGlobal(QPointF(x, y)), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(label, &move);
            // A link covers many points and may wrap onto a second line; its address identifies
            // it, and only the first point is kept.
            const bool known = std::any_of(found.begin(), found.end(), [&](const auto &f) { return f.first == hovered; });
            if (!hovered.isEmpty() && !known)
                found.append({hovered, QPoint(x, y)});
        }
    }
    // The slot refers to a local variable, while the label lives on after this function.
    QObject::disconnect(connection);
    return found;
}

// The terms sentence is one text, so each language places both links (and, in German, the closing "zu")
// where its grammar wants them; a click on each link opens its own page.
TEST_F(AuthGateViewTest, TheTermsSentenceIsOneTextWhoseLinksOpenTheirPagesInEveryLanguage)
{
    const QString terms = QString::fromLatin1(AuthGateView::termsAddress);
    const QString privacy = QString::fromLatin1(AuthGateView::privacyAddress);
    // Only these languages have their full wording and link order checked; the others are checked
    // for structure alone.
    const std::map<QString, QString> exact{
        {QStringLiteral("en"), QStringLiteral("By continuing, you agree to our Terms of Use and Privacy Policy.")},
        {QStringLiteral("de"), QStringLiteral("Indem du fortfährst, stimmst du unseren Nutzungsbedingungen und unserer "
                                              "Datenschutzerklärung zu.")},
        {QStringLiteral("ja"), QStringLiteral("続行すると、利用規約およびプライバシーポリシーに同意したものとみなされます。")},
    };
    ScreenShots::inEveryLanguage([&](const QString &code) {
        SCOPED_TRACE(code.toStdString());
        // Built inside the callback, so that its texts are made while the language in question is
        // set.
        AuthGateView shown([] {});
        QStringList opened;
        // The opener gets each clicked address, and the test records them in click order.
        shown.setLinkOpener([&](const QUrl &url) { opened << url.toString(); });
        shown.resize(900, 640);
        shown.show();
        QLabel *sentence = shown.agreementLabel();
        // A text document drops the markup, which leaves the sentence as a reader sees it.
        QTextDocument document;
        document.setHtml(sentence->text());
        const QString plain = document.toPlainText();
        // A percent sign left in the text would mean that a placeholder for a link was not filled
        // in.
        EXPECT_FALSE(plain.contains(QLatin1Char('%'))) << plain.toStdString();
        if (exact.count(code)) {
            EXPECT_EQ(plain.toStdString(), exact.at(code).toStdString());
        }
        // Nothing else on the gate carries a piece of the sentence.
        for (QLabel *label : shown.findChildren<QLabel *>())
            EXPECT_TRUE(label == sentence || !label->text().contains(QLatin1String("href"))) << label->text().toStdString();
        // A click on each link, found where the mouse finds it, opens its page.
        const QList<std::pair<QString, QPoint>> links = linksUnderTheMouse(sentence);
        // A failed ASSERT leaves only this lambda, so the remaining languages can still be
        // checked.
        ASSERT_EQ(links.size(), 2) << plain.toStdString();
        for (const auto &[link, point] : links)
            QTest::mouseClick(sentence, Qt::LeftButton, Qt::NoModifier, point);
        // A language may name the privacy policy first, so here only the set of pages counts. The
        // expected text puts privacy first, which relies on its address sorting before that of the
        // terms.
        QStringList sorted = opened;
        sorted.sort();
        EXPECT_EQ(sorted.join(QLatin1Char(' ')).toStdString(), (privacy + QLatin1Char(' ') + terms).toStdString());
        // English, German and Japanese all name the terms first.
        if (exact.count(code)) {
            EXPECT_EQ(opened.join(QLatin1Char(' ')).toStdString(), (terms + QLatin1Char(' ') + privacy).toStdString());
        }
    });
}

TEST_F(AuthGateViewTest, TheProductWordAndThePrimaryButtonStandOutInBothAppearances)
{
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        // Set before the gate is built, so that colours chosen during construction belong to this
        // appearance.
        SystemColors::setDark(dark);
        AuthGateView shown([] {});
        shown.resize(900, 640);
        shown.show();
        QLabel *word = nullptr;
        for (QLabel *label : shown.findChildren<QLabel *>()) {
            if (label->text() == QStringLiteral("Ombrin"))
                word = label;
        }
        ASSERT_NE(word, nullptr);
        EXPECT_GT(strongestContrast(&shown, word, SystemColors::background()), 0.5);

        // The e-mail step's Continue: its face stands out from the sheet, its title from its face.
        shown.emailButton()->click();
        // The step view does not exist until the sheet has opened, and its button is measured only
        // once visible.
        ASSERT_TRUE(waitUntil([&] { return shown.stepView() && shown.stepView()->primary()->isVisible(); }));
        CapsuleButton *primary = shown.stepView()->primary();
        const QImage face = primary->grab().toImage();
        // Samples the face at mid-width, two pixels below the top edge: clear of the rounded ends
        // and above the title.
        const QColor fill = face.pixelColor(face.width() / 2, 2);
        EXPECT_GT(std::abs(fill.lightnessF() - SystemColors::background().lightnessF()), 0.5);
        // With the button passed as both top and widget, the grab covers the button alone and the
        // title is measured against its own face.
        EXPECT_GT(strongestContrast(primary, primary, fill), 0.5);
    }
    // The appearance is not tied to a gate, so it is put back to light for the tests that follow.
    SystemColors::setDark(false);
}

} // namespace
