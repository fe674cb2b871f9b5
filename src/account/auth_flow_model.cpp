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

void AuthFlowModel::begin()
{
    setBusy(true);
    setErrorText(std::nullopt);
}

QString AuthFlowModel::standardErrorText(const std::exception_ptr &error)
{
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
    if (!normalised.contains(QLatin1Char('@')) || !normalised.contains(QLatin1Char('.'))) {
        setErrorText(invalidEmailText);
        co_return;
    }
    setEmail(normalised);
    begin();
    QPointer<AuthFlowModel> self(this);
    std::exception_ptr failure;
    EmailCheckResponse reply;
    try {
        reply = co_await APIClient::shared().checkEmail(normalised);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    if (failure) {
        setErrorText(standardErrorText(failure));
    } else {
        setKnownFirstName(reply.first_name);
        setStep(reply.exists ? Step::signIn : Step::create);
    }
    setBusy(false);
}

QCoro::Task<> AuthFlowModel::createAccount()
{
    const QString name = trimSpacesAndTabs(m_firstName);
    if (name.isEmpty()) {
        setErrorText(missingFirstNameText);
        co_return;
    }
    if (characterCount(m_password) < 8) {
        setErrorText(shortPasswordText);
        co_return;
    }
    begin();
    QPointer<AuthFlowModel> self(this);
    std::exception_ptr failure;
    try {
        co_await APIClient::shared().signUpWithEmail(m_email, name, m_password);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    if (!failure) {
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
    begin();
    QPointer<AuthFlowModel> self(this);
    std::exception_ptr failure;
    try {
        co_await APIClient::shared().logInWithEmail(m_email, m_password);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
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
    if (characterCount(m_code) != 6)
        co_return;
    begin();
    QPointer<AuthFlowModel> self(this);
    std::exception_ptr failure;
    try {
        co_await APIClient::shared().verifyEmailCode(m_email, m_code);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    if (!failure) {
        setStep(Step::success);
    } else {
        setCode(QString());
        setErrorText(standardErrorText(failure));
    }
    setBusy(false);
}

QCoro::Task<> AuthFlowModel::resendCode()
{
    begin();
    QPointer<AuthFlowModel> self(this);
    std::exception_ptr failure;
    try {
        co_await APIClient::shared().resendEmailCode(m_email);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    setErrorText(failure ? std::optional<QString>(standardErrorText(failure)) : std::nullopt);
    setBusy(false);
}

QCoro::Task<> AuthFlowModel::signInWithGoogle(QString idToken)
{
    begin();
    QPointer<AuthFlowModel> self(this);
    std::exception_ptr failure;
    try {
        co_await APIClient::shared().signInWithGoogle(idToken);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    if (!failure)
        setStep(Step::success);
    else
        setErrorText(standardErrorText(failure));
    setBusy(false);
}

QString AuthFlowModel::displayName() const
{
    const QString name = Preferences::standard().string(QStringLiteral("account_first_name")).value_or(m_firstName);
    return name.isEmpty() ? displayNameFallback : name;
}

} // namespace ombrin
