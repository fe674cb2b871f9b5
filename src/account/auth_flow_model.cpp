/*
 * Keeps the state of the sign-in flow and runs its backend steps. Each operation checks its input
 * where it has a rule for it, awaits one API call through runStep, then turns the reply or the
 * caught exception into a new step or an error text. Views learn of this through changed(), which
 * every setter emits, so one operation announces several states in between. Busy is raised in
 * runStep but lowered by the operation itself, last, after the step or error is set. After the
 * await, modelGone must be looked at before any member is touched.
 */
#include "account/auth_flow_model.h"

#include "backend/api_client.h"
#include "platform/grapheme_text.h"
#include "platform/preferences.h"
#include "platform/text_trim.h"

#include <QPointer>

namespace ombrin {

AuthFlowModel::AuthFlowModel(QObject *parent) : QObject(parent) {}

void AuthFlowModel::setStep(Step v)
{
    m_step = v;
    Q_EMIT changed();
}

void AuthFlowModel::setEmail(const QString &v)
{
    m_email = v;
    Q_EMIT changed();
}

void AuthFlowModel::setFirstName(const QString &v)
{
    m_firstName = v;
    Q_EMIT changed();
}

void AuthFlowModel::setPassword(const QString &v)
{
    m_password = v;
    Q_EMIT changed();
}

void AuthFlowModel::setCode(const QString &v)
{
    m_code = v;
    Q_EMIT changed();
}

void AuthFlowModel::setErrorText(const std::optional<QString> &v)
{
    m_errorText = v;
    Q_EMIT changed();
}

void AuthFlowModel::setBusy(bool v)
{
    m_busy = v;
    Q_EMIT changed();
}

void AuthFlowModel::setKnownFirstName(const std::optional<QString> &v)
{
    m_knownFirstName = v;
    Q_EMIT changed();
}

template <typename Reply>
QCoro::Task<AuthFlowModel::StepOutcome<Reply>> AuthFlowModel::runStep(std::function<QCoro::Task<Reply>()> call)
{
    setBusy(true);
    setErrorText(std::nullopt);
    // The guard lives in the coroutine's frame, not in the model, so it can still be read after
    // the call; it turns null if the model was destroyed meanwhile.
    QPointer<AuthFlowModel> self(this);
    StepOutcome<Reply> outcome;
    try {
        // A void call has nothing to store; its reply member is a plain bool that stays false.
        if constexpr (std::is_void_v<Reply>)
            co_await call();
        else
            outcome.reply = co_await call();
    } catch (...) {
        // Kept rather than turned into a text here, because the operations read failures
        // differently: createAccount looks for a 409, signIn for Unauthorized and Forbidden.
        outcome.failure = std::current_exception();
    }
    outcome.modelGone = !self;
    co_return outcome;
}

QString AuthFlowModel::standardErrorText(const std::exception_ptr &error)
{
    // Rethrowing is the way to get from an exception_ptr to a typed catch. The pointer must not be
    // null, so callers test the failure first.
    try {
        std::rethrow_exception(error);
    } catch (const APIError &e) {
        return e.description();
    } catch (...) {
        return genericFailureText;
    }
}

QCoro::Task<> AuthFlowModel::submitEmail()
{
    const QString normalised = trimWhitespaceAndNewlines(m_email).toLower();
    // Asks for an @ and a dot anywhere: "a@b" is refused here, before busy is raised, while
    // "a.b@c" goes on to the backend.
    if (!normalised.contains(QLatin1Char('@')) || !normalised.contains(QLatin1Char('.'))) {
        setErrorText(invalidEmailText);
        co_return;
    }
    setEmail(normalised);
    // Started in its own statement: no temporary of this call lives across the co_await below.
    auto step = runStep<EmailCheckResponse>([normalised] { return APIClient::shared().checkEmail(normalised); });
    const auto outcome = co_await step;
    if (outcome.modelGone)
        co_return;
    if (outcome.failure) {
        setErrorText(standardErrorText(outcome.failure));
    } else {
        // The name goes in before the step, so the sign-in page built on the step change can greet
        // with it at once.
        setKnownFirstName(outcome.reply->first_name);
        setStep(outcome.reply->exists ? Step::signIn : Step::create);
    }
    setBusy(false);
}

QCoro::Task<> AuthFlowModel::createAccount()
{
    // The trimmed copy is what gets sent; the text in the field stays as typed.
    const QString name = trimSpacesAndTabs(m_firstName);
    if (name.isEmpty()) {
        setErrorText(missingFirstNameText);
        co_return;
    }
    // Seven characters are refused, eight pass. The name is checked first, so with both wrong only
    // the name's error shows.
    if (characterCount(m_password) < 8) {
        setErrorText(shortPasswordText);
        co_return;
    }
    auto step = runStep<void>(
        [email = m_email, name, password = m_password] { return APIClient::shared().signUpWithEmail(email, name, password); });
    const auto outcome = co_await step;
    if (outcome.modelGone)
        co_return;
    const std::exception_ptr &failure = outcome.failure;
    if (!failure) {
        // Emptied before the step changes, so the code page opens with blank boxes.
        setCode(QString());
        setStep(Step::code);
    } else {
        std::optional<APIError> conflict;
        try {
            std::rethrow_exception(failure);
        } catch (const APIError &e) {
            if (e.kind() == APIError::Kind::ServerError && e.statusCode() == 409)
                conflict = e;
        } catch (...) {
        }
        // A 409 with "account_exists" is no error to the user but a move to sign-in; another 409
        // shows the server's message, and any other failure the standard text.
        if (conflict && conflict->message() == QLatin1String("account_exists"))
            setStep(Step::signIn);
        else if (conflict)
            setErrorText(conflict->message());
        else
            setErrorText(standardErrorText(failure));
    }
    setBusy(false);
}

QCoro::Task<> AuthFlowModel::signIn()
{
    if (m_password.isEmpty()) {
        setErrorText(missingPasswordText);
        co_return;
    }
    auto step = runStep<AccountAuthResponse>(
        [email = m_email, password = m_password] { return APIClient::shared().logInWithEmail(email, password); });
    const auto outcome = co_await step;
    if (outcome.modelGone)
        co_return;
    const std::exception_ptr &failure = outcome.failure;
    if (!failure) {
        setStep(Step::success);
    } else {
        std::optional<APIError> error;
        try {
            std::rethrow_exception(failure);
        } catch (const APIError &e) {
            error = e;
        } catch (...) {
        }
        // Forbidden with "verification_required" means the address still has to be confirmed, so
        // the flow goes on to a blank code page instead of showing an error.
        if (error && error->kind() == APIError::Kind::Unauthorized) {
            setErrorText(wrongPasswordText);
        } else if (error && error->kind() == APIError::Kind::Forbidden
                   && error->message() == QLatin1String("verification_required")) {
            setCode(QString());
            setStep(Step::code);
        } else {
            setErrorText(standardErrorText(failure));
        }
    }
    setBusy(false);
}

QCoro::Task<> AuthFlowModel::verifyCode()
{
    // Returns without an error text: the page's button can be pressed with, say, four digits
    // entered, and that should simply do nothing.
    if (characterCount(m_code) != 6)
        co_return;
    auto step = runStep<AccountAuthResponse>(
        [email = m_email, code = m_code] { return APIClient::shared().verifyEmailCode(email, code); });
    const auto outcome = co_await step;
    if (outcome.modelGone)
        co_return;
    if (!outcome.failure) {
        setStep(Step::success);
    } else {
        setCode(QString());
        setErrorText(standardErrorText(outcome.failure));
    }
    setBusy(false);
}

QCoro::Task<> AuthFlowModel::resendCode()
{
    auto step = runStep<void>([email = m_email] { return APIClient::shared().resendEmailCode(email); });
    const auto outcome = co_await step;
    if (outcome.modelGone)
        co_return;
    // On success this clears the error a second time, which also removes one set by something else
    // while the call ran. The step stays as it is.
    setErrorText(outcome.failure ? std::optional<QString>(standardErrorText(outcome.failure)) : std::nullopt);
    setBusy(false);
}

QCoro::Task<> AuthFlowModel::signInWithGoogle(QString idToken)
{
    auto step = runStep<AccountAuthResponse>([idToken] { return APIClient::shared().signInWithGoogle(idToken); });
    const auto outcome = co_await step;
    if (outcome.modelGone)
        co_return;
    if (!outcome.failure)
        setStep(Step::success);
    else
        setErrorText(standardErrorText(outcome.failure));
    setBusy(false);
}

QString AuthFlowModel::displayName() const
{
    // The stored name wins over the typed one, which counts only when nothing is stored.
    const QString name = Preferences::standard().string(QStringLiteral("account_first_name")).value_or(m_firstName);
    return name.isEmpty() ? displayNameFallback : name;
}

} // namespace ombrin
