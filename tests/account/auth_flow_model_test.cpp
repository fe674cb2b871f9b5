/*
 * Drives the sign-in model through its steps against a scripted backend and checks the step, error
 * text, busy flag and stored account that result. Operations are wrapped as functions taking a
 * model, so one table can mix them and run them on any model. The fixture supplies a temporary
 * home, the backend and a model with a valid email; tests that need a clean state per case build
 * their own model. Stalled replies hold a request open where a test has to act while it is
 * running.
 */
#include "account/auth_flow_model.h"

#include "backend/api_client.h"
#include "platform/preferences.h"

#include "support/async.h"
#include "support/fake_backend.h"
#include "support/temp_home.h"

#include <QJsonArray>

#include <functional>

using namespace ombrin;
using namespace ombrin::test;
using Step = AuthFlowModel::Step;

namespace {

const QString checkPath = QStringLiteral("/api/v1/auth/email/check");
const QString signupPath = QStringLiteral("/api/v1/auth/email/signup");
const QString verifyPath = QStringLiteral("/api/v1/auth/email/verify");
const QString loginPath = QStringLiteral("/api/v1/auth/email/login");
const QString resendPath = QStringLiteral("/api/v1/auth/email/resend");
const QString googlePath = QStringLiteral("/api/v1/auth/google");

using Operation = std::function<QCoro::Task<>(AuthFlowModel &)>;
// Each wrapper starts the coroutine and returns its task, which the caller must await before
// checking results.
const Operation submit = [](AuthFlowModel &m) { return m.submitEmail(); };
const Operation create = [](AuthFlowModel &m) { return m.createAccount(); };
const Operation logIn = [](AuthFlowModel &m) { return m.signIn(); };
const Operation verify = [](AuthFlowModel &m) { return m.verifyCode(); };
const Operation resend = [](AuthFlowModel &m) { return m.resendCode(); };
const Operation google = [](AuthFlowModel &m) { return m.signInWithGoogle(QStringLiteral("id-token")); };

// The reply of a completed sign-in, used for the log-in, verify and Google paths.
QJsonObject accountAuth()
{
    return {{QStringLiteral("token"), QStringLiteral("account-token")}, {QStringLiteral("user_id"), QStringLiteral("u-9")},
            {QStringLiteral("email"), QStringLiteral("ada@example.com")}, {QStringLiteral("first_name"), QStringLiteral("Ada")}};
}

// The reply that says a code was mailed, used for sign-up and resend; it carries no token, so it
// opens no session.
QJsonObject codeSent()
{
    return {{QStringLiteral("status"), QStringLiteral("sent")}, {QStringLiteral("email"), QStringLiteral("ada@example.com")}};
}

class AuthFlowModelTest : public TempHomeTest
{
protected:
    void SetUp() override
    {
        TempHomeTest::SetUp();
        backend.useAsBackend();
        // A valid address by default, so that tests of later steps are not stopped by the email
        // rule.
        model.setEmail(QStringLiteral("ada@example.com"));
    }
    // Adds up the POST requests on all six paths, so 0 means that none of the operations reached
    // the backend.
    int authRequests() const
    {
        int n = 0;
        for (const QString &p : {checkPath, signupPath, verifyPath, loginPath, resendPath, googlePath})
            n += backend.count(QStringLiteral("POST"), p);
        return n;
    }
    // Returns only when the operation has finished, so results can be checked on the next line.
    void run(const Operation &op) { await(op(model)); }

    FakeBackend backend;
    AuthFlowModel model;
};

TEST_F(AuthFlowModelTest, InputRulesStopARequestBeforeItIsSent)
{
    struct Case
    {
        const char *name;
        Operation op;
        QString email, firstName, password, code;
        std::optional<QString> error; // nothing: no error and no change at all
    };
    // Where both name and password are bad, the name error wins. Seven emoji are 14 UTF-16 units
    // but still too short, so the length rule counts characters, not units. A code of five or
    // seven digits is ignored silently: no error and no request.
    const QList<Case> cases{
        {"email without at sign", submit, QStringLiteral("ada.example.com"), {}, {}, {}, AuthFlowModel::invalidEmailText},
        {"email without dot", submit, QStringLiteral("ada@example"), {}, {}, {}, AuthFlowModel::invalidEmailText},
        {"first name of blanks", create, QStringLiteral("a@b.c"), QStringLiteral(" \t "), QStringLiteral("longenough"), {},
         AuthFlowModel::missingFirstNameText},
        {"name rule before password rule", create, QStringLiteral("a@b.c"), QString(), QStringLiteral("short"), {},
         AuthFlowModel::missingFirstNameText},
        {"seven characters", create, QStringLiteral("a@b.c"), QStringLiteral("Ada"), QStringLiteral("1234567"), {},
         AuthFlowModel::shortPasswordText},
        {"seven emoji", create, QStringLiteral("a@b.c"), QStringLiteral("Ada"), QString::fromUtf8("😀😀😀😀😀😀😀"), {},
         AuthFlowModel::shortPasswordText},
        {"empty sign-in password", logIn, QStringLiteral("a@b.c"), {}, QString(), {}, AuthFlowModel::missingPasswordText},
        {"five-digit code", verify, QStringLiteral("a@b.c"), {}, {}, QStringLiteral("12345"), std::nullopt},
        {"seven-digit code", verify, QStringLiteral("a@b.c"), {}, {}, QStringLiteral("1234567"), std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        AuthFlowModel m;
        // A known starting step, so that the check below can show that a rejected input does not
        // move the flow.
        m.setStep(Step::email);
        m.setEmail(c.email);
        m.setFirstName(c.firstName);
        m.setPassword(c.password);
        m.setCode(c.code);
        await(c.op(m));
        EXPECT_EQ(m.errorText(), c.error);
        EXPECT_EQ(m.email(), c.email);
        // A refused code stays in the field, unlike one the backend has refused.
        EXPECT_EQ(m.code(), c.code);
        EXPECT_EQ(m.step(), Step::email);
        EXPECT_FALSE(m.busy());
    }
    // Checked once after the loop, as it covers all cases together.
    EXPECT_EQ(authRequests(), 0);
}

TEST_F(AuthFlowModelTest, EmailIsNormalisedAndTheAnswerChoosesTheNextStep)
{
    // The replies are used up in order: the first submit learns that the account exists, the
    // second that it does not.
    backend.on(QStringLiteral("POST"), checkPath,
               QList<ScriptedReply>{ScriptedReply::json({{QStringLiteral("exists"), true}, {QStringLiteral("first_name"), QStringLiteral("Ada")}}),
                                    ScriptedReply::json({{QStringLiteral("exists"), false}})});
    // Outer spaces and the newline go and capitals become small, but the final dot stays:
    // normalising does not repair the address.
    model.setEmail(QStringLiteral("  Ada@Example.COM.\n"));
    run(submit);
    EXPECT_EQ(model.email(), QStringLiteral("ada@example.com."));
    // The request has to carry the normalised address too, not just the field.
    EXPECT_EQ(backend.requests(QStringLiteral("POST"), checkPath)[0].json().value(QStringLiteral("email")).toString(),
              QStringLiteral("ada@example.com."));
    EXPECT_EQ(model.step(), Step::signIn);
    EXPECT_EQ(model.knownFirstName(), QStringLiteral("Ada"));

    // The second answer also has to clear the first name remembered from the first one.
    run(submit);
    EXPECT_EQ(model.step(), Step::create);
    EXPECT_FALSE(model.knownFirstName().has_value());
    EXPECT_FALSE(model.busy());
}

TEST_F(AuthFlowModelTest, SuccessfulStepsMoveOnAndTheClientKeepsTheSession)
{
    backend.on(QStringLiteral("POST"), signupPath, ScriptedReply::json(codeSent()));
    backend.on(QStringLiteral("POST"), verifyPath, ScriptedReply::json(accountAuth()));
    // Only spaces are trimmed from the ends. The last space goes, then the newline stops the
    // trimming and keeps the space before it, so "Ada \n" is sent.
    model.setFirstName(QStringLiteral("  Ada \n "));
    // Eight emoji are exactly the shortest password accepted, one more than the case refused
    // above.
    model.setPassword(QString::fromUtf8("😀😀😀😀😀😀😀😀"));
    // A leftover code, to show that entering the code step empties the field.
    model.setCode(QStringLiteral("999"));
    run(create);
    EXPECT_EQ(model.step(), Step::code);
    EXPECT_EQ(model.code(), QString());
    EXPECT_EQ(backend.requests(QStringLiteral("POST"), signupPath)[0].json().value(QStringLiteral("first_name")).toString(),
              QStringLiteral("Ada \n"));
    // Trimming applies to the request only; the field keeps what was typed.
    EXPECT_EQ(model.firstName(), QStringLiteral("  Ada \n "));

    model.setCode(QStringLiteral("123456"));
    run(verify);
    EXPECT_EQ(model.step(), Step::success);
    // The model is not asked here: the stored preference shows that the session was kept outside
    // it.
    EXPECT_EQ(Preferences::standard().string(QStringLiteral("account_email")), QStringLiteral("ada@example.com"));
    EXPECT_EQ(model.displayName(), QStringLiteral("Ada"));

    // A model that has gone through no earlier step; Google sign-in leads straight to success
    // without a code.
    AuthFlowModel fromEntry;
    backend.on(QStringLiteral("POST"), googlePath, ScriptedReply::json(accountAuth()));
    await(fromEntry.signInWithGoogle(QStringLiteral("tok")));
    EXPECT_EQ(fromEntry.step(), Step::success);
    EXPECT_EQ(backend.requests(QStringLiteral("POST"), googlePath)[0].json().value(QStringLiteral("id_token")).toString(),
              QStringLiteral("tok"));
}

TEST_F(AuthFlowModelTest, FailuresBecomeOneErrorTextOrAnotherStep)
{
    struct Case
    {
        const char *name;
        Operation op;
        QString path;
        ScriptedReply reply;
        Step step; // the model starts on Step::email
        std::optional<QString> error;
        // Whether the code typed beforehand is gone afterwards; it is when the backend refuses it
        // or when a new code step begins.
        bool codeCleared;
    };
    // The same status can mean different things. A 409 with "account_exists" moves to sign-in
    // without an error, while another 409 shows its own text. A 401 is a wrong password at log-in
    // but an expired session for Google. A 403 with "verification_required" opens the code step,
    // and any other detail is shown. Replies that cannot be decoded give the generic text.
    const QList<Case> cases{
        {"sign-up conflict: account exists", create, signupPath, ScriptedReply::detail(409, QStringLiteral("account_exists")),
         Step::signIn, std::nullopt, false},
        {"sign-up conflict: other message", create, signupPath, ScriptedReply::detail(409, QStringLiteral("Try later")),
         Step::email, QStringLiteral("Try later"), false},
        {"sign-up server error", create, signupPath, ScriptedReply::detail(500, QStringLiteral("boom")), Step::email,
         QStringLiteral("Server error (500): boom"), false},
        {"log-in refused", logIn, loginPath, ScriptedReply::detail(401, QStringLiteral("nope")), Step::email,
         AuthFlowModel::wrongPasswordText, false},
        {"log-in needs verification", logIn, loginPath, ScriptedReply::detail(403, QStringLiteral("verification_required")),
         Step::code, std::nullopt, true},
        {"log-in forbidden otherwise", logIn, loginPath, ScriptedReply::detail(403, QStringLiteral("Banned")), Step::email,
         QStringLiteral("Banned"), false},
        {"code refused", verify, verifyPath, ScriptedReply::detail(400, QStringLiteral("bad code")), Step::email,
         QStringLiteral("Server error (400): bad code"), true},
        {"code reply undecodable", verify, verifyPath, ScriptedReply::json({{QStringLiteral("token"), 5}}), Step::email,
         AuthFlowModel::genericFailureText, true},
        {"check reply undecodable", submit, checkPath, ScriptedReply::json(QJsonObject{}), Step::email,
         AuthFlowModel::genericFailureText, false},
        {"resend rate limited", resend, resendPath, ScriptedReply::detail(429, QStringLiteral("Slow down")), Step::email,
         QStringLiteral("Slow down"), false},
        {"google token refused", google, googlePath, ScriptedReply::detail(401, QStringLiteral("x")), Step::email,
         QStringLiteral("Session expired. Please restart the app."), false},
    };
    // Each path answers its cases in order.
    for (const Case &c : cases)
        backend.on(QStringLiteral("POST"), c.path, c.reply);
    // Has to run in the order in which the replies were registered, or cases sharing a path would
    // get each other's answers.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        AuthFlowModel m;
        m.setStep(Step::email);
        m.setEmail(QStringLiteral("ada@example.com"));
        m.setFirstName(QStringLiteral("Ada"));
        m.setPassword(QStringLiteral("password1"));
        m.setCode(QStringLiteral("123456"));
        // An old error makes the cases that expect none meaningful: it must have been cleared, not
        // merely never set.
        m.setErrorText(QStringLiteral("old error"));
        await(c.op(m));
        EXPECT_EQ(m.step(), c.step);
        EXPECT_EQ(m.errorText(), c.error);
        EXPECT_EQ(m.code(), c.codeCleared ? QString() : QStringLiteral("123456"));
        // The password survives a failure, so the user can try again without typing it anew.
        EXPECT_EQ(m.password(), QStringLiteral("password1"));
        EXPECT_FALSE(m.busy());
        // A failed step stores no account, not even when the reply had status 200 but could not be
        // decoded.
        EXPECT_FALSE(Preferences::standard().string(QStringLiteral("account_email")).has_value());
    }
    EXPECT_EQ(backend.count(QStringLiteral("POST"), resendPath), 1); // verification needed asks for no new code
}

TEST_F(AuthFlowModelTest, OfflineEveryStepEndsWithTheGenericText)
{
    // Points the client at a local port where no server is expected, so requests fail to connect
    // instead of getting an error status.
    Preferences::standard().setString(QStringLiteral("api_base_url"), QStringLiteral("http://127.0.0.1:1"));
    model.setFirstName(QStringLiteral("Ada"));
    model.setPassword(QStringLiteral("password1"));
    for (const Operation &op : {submit, create, logIn, verify, resend, google}) {
        // Set again on each round because a failed verify clears the code, and verify without six
        // digits would return without a request or an error.
        model.setCode(QStringLiteral("123456"));
        run(op);
        EXPECT_EQ(model.errorText(), AuthFlowModel::genericFailureText);
        EXPECT_FALSE(model.busy());
    }
}

TEST_F(AuthFlowModelTest, BusyHoldsWhileTheRequestIsInFlightAndASuccessfulResendClearsTheError)
{
    ScriptedReply held = ScriptedReply::json(codeSent());
    // The backend receives the request but holds its reply until releaseStalls().
    held.stall = true;
    backend.on(QStringLiteral("POST"), resendPath, held);
    model.setErrorText(QStringLiteral("Server error (400): bad code"));
    // The coroutine runs up to its first wait before the call returns, so busy and the cleared
    // error can be checked without an event loop.
    auto task = model.resendCode();
    EXPECT_TRUE(model.busy());
    EXPECT_FALSE(model.errorText().has_value());
    // Set after the start has already cleared the error, so the final check proves that success
    // clears it a second time.
    model.setErrorText(QStringLiteral("typed meanwhile"));
    // The request has to have arrived before the stall is released, otherwise there may be no held
    // reply to let go.
    ASSERT_TRUE(backend.waitForRequests(QStringLiteral("POST"), resendPath, 1));
    backend.releaseStalls();
    // The task is moved into await() because it has a single owner.
    await(std::move(task));
    EXPECT_FALSE(model.busy());
    EXPECT_FALSE(model.errorText().has_value());
}

// Covers all six operations, since each one resumes after its own request and could touch the
// model there.
TEST_F(AuthFlowModelTest, AModelDestroyedWhileItsRequestRunsIsLeftAlone)
{
    struct Case
    {
        const char *name;
        QString path;
        Operation op;
        QJsonObject reply;
    };
    const Case cases[] = {
        {"check", checkPath, submit, {{QStringLiteral("exists"), true}}},
        {"signup", signupPath, create, codeSent()},
        {"login", loginPath, logIn, accountAuth()},
        {"verify", verifyPath, verify, accountAuth()},
        {"resend", resendPath, resend, codeSent()},
        {"google", googlePath, google, accountAuth()},
    };
    for (const Case &c : cases) {
        ScriptedReply held = ScriptedReply::json(c.reply);
        held.stall = true;
        backend.on(QStringLiteral("POST"), c.path, held);
        // Kept on the heap so that it can be destroyed at a chosen moment, while its coroutine is
        // still suspended.
        auto doomed = std::make_unique<AuthFlowModel>();
        doomed->setEmail(QStringLiteral("ada@example.com"));
        doomed->setFirstName(QStringLiteral("Ada"));
        doomed->setPassword(QStringLiteral("correct horse"));
        // All fields are valid for each operation, so none stops at an input rule before sending.
        doomed->setCode(QStringLiteral("123456"));
        auto task = c.op(*doomed);
        ASSERT_TRUE(backend.waitForRequests(QStringLiteral("POST"), c.path, 1)) << c.name;
        // The request carries the values typed before it started, whatever happens to the model.
        const QJsonObject sent = backend.requests(QStringLiteral("POST"), c.path).back().json();
        // The Google request identifies the user by token, so the address is compared only where
        // the body has one.
        if (sent.contains(QStringLiteral("email"))) {
            EXPECT_EQ(sent.value(QStringLiteral("email")).toString(), QStringLiteral("ada@example.com")) << c.name;
        }
        // The order matters: the model goes first, then the reply is released, so the coroutine
        // resumes with no model left.
        doomed.reset();
        backend.releaseStalls();
        await(std::move(task)); // under ASan a touch of the destroyed model fails here
        // The next case waits for one request and reads the last one, so it starts from an empty
        // record.
        backend.clearRequests();
    }
}

TEST_F(AuthFlowModelTest, DisplayNamePrefersTheStoredName)
{
    struct Case
    {
        std::optional<QString> stored;
        QString typed;
        QString shown;
    };
    // A stored name wins over the typed one. A stored but empty name still counts as stored and
    // gives the fallback, not "Ada"; the typed name is used only when nothing is stored, and the
    // fallback again when that is empty too.
    for (const Case &c : {Case{QStringLiteral("Grace"), QStringLiteral("Ada"), QStringLiteral("Grace")},
                          Case{QString(), QStringLiteral("Ada"), AuthFlowModel::displayNameFallback},
                          Case{std::nullopt, QStringLiteral("Ada"), QStringLiteral("Ada")},
                          Case{std::nullopt, QString(), AuthFlowModel::displayNameFallback}}) {
        // The preferences outlast a round of the loop, so a case without a stored name has to
        // remove the one left by an earlier case.
        if (c.stored)
            Preferences::standard().setString(QStringLiteral("account_first_name"), *c.stored);
        else
            Preferences::standard().remove(QStringLiteral("account_first_name"));
        model.setFirstName(c.typed);
        EXPECT_EQ(model.displayName(), c.shown);
    }
}

} // namespace
