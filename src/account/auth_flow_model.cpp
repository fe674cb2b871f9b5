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

QCoro::Task<> AuthFlowModel::runStep(std::function<QCoro::Task<>()> call, std::function<void()> onSuccess,
                                      std::function<void(const std::exception_ptr &)> onFailure)
{
    setBusy(true);
    setErrorText(std::nullopt);
    QPointer<AuthFlowModel> self(this);
    std::exception_ptr failure;
    try {
        co_await call();
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    if (failure)
        onFailure(failure);
    else
        onSuccess();
    setBusy(false);
}

void AuthFlowModel::showStandardError(const std::exception_ptr &error)
{
    setErrorText(standardErrorText(error));
}

QCoro::Task<> AuthFlowModel::submitEmail()
{
    const QString normalised = trimWhitespaceAndNewlines(m_email).toLower();
    if (!normalised.contains(QLatin1Char('@')) || !normalised.contains(QLatin1Char('.'))) {
        setErrorText(invalidEmailText);
        co_return;
    }
    setEmail(normalised);
    auto reply = std::make_shared<EmailCheckResponse>();
    co_await runStep(
        [normalised, reply]() -> QCoro::Task<> { *reply = co_await APIClient::shared().checkEmail(normalised); },
        [this, reply] {
            setKnownFirstName(reply->first_name);
            setStep(reply->exists ? Step::signIn : Step::create);
        },
        [this](const std::exception_ptr &e) { showStandardError(e); });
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
    co_await runStep(
        [email = m_email, name, password = m_password]() -> QCoro::Task<> {
            co_await APIClient::shared().signUpWithEmail(email, name, password);
        },
        [this] {
            setCode(QString());
            setStep(Step::code);
        },
        [this](const std::exception_ptr &failure) {
            try {
                std::rethrow_exception(failure);
            } catch (const APIError &e) {
                if (e.kind() == APIError::Kind::ServerError && e.statusCode() == 409) {
                    // An existing account goes to its sign-in; other conflicts say their message as it is.
                    if (e.message() == QLatin1String("account_exists"))
                        setStep(Step::signIn);
                    else
                        setErrorText(e.message());
                    return;
                }
            } catch (...) {
            }
            showStandardError(failure);
        });
}

QCoro::Task<> AuthFlowModel::signIn()
{
    if (m_password.isEmpty()) {
        setErrorText(missingPasswordText);
        co_return;
    }
    co_await runStep(
        [email = m_email, password = m_password]() -> QCoro::Task<> {
            co_await APIClient::shared().logInWithEmail(email, password);
        },
        [this] { setStep(Step::success); },
        [this](const std::exception_ptr &failure) {
            try {
                std::rethrow_exception(failure);
            } catch (const APIError &e) {
                if (e.kind() == APIError::Kind::Unauthorized) {
                    setErrorText(wrongPasswordText);
                    return;
                }
                if (e.kind() == APIError::Kind::Forbidden && e.message() == QLatin1String("verification_required")) {
                    setCode(QString());
                    setStep(Step::code);
                    return;
                }
            } catch (...) {
            }
            showStandardError(failure);
        });
}

QCoro::Task<> AuthFlowModel::verifyCode()
{
    if (characterCount(m_code) != 6)
        co_return;
    co_await runStep(
        [email = m_email, code = m_code]() -> QCoro::Task<> { co_await APIClient::shared().verifyEmailCode(email, code); },
        [this] { setStep(Step::success); },
        [this](const std::exception_ptr &failure) {
            setCode(QString());
            showStandardError(failure);
        });
}

QCoro::Task<> AuthFlowModel::resendCode()
{
    co_await runStep([email = m_email]() -> QCoro::Task<> { co_await APIClient::shared().resendEmailCode(email); },
                     [this] { setErrorText(std::nullopt); },
                     [this](const std::exception_ptr &e) { showStandardError(e); });
}

QCoro::Task<> AuthFlowModel::signInWithGoogle(QString idToken)
{
    co_await runStep([idToken]() -> QCoro::Task<> { co_await APIClient::shared().signInWithGoogle(idToken); },
                     [this] { setStep(Step::success); },
                     [this](const std::exception_ptr &e) { showStandardError(e); });
}

QString AuthFlowModel::displayName() const
{
    const QString name = Preferences::standard().string(QStringLiteral("account_first_name")).value_or(m_firstName);
    return name.isEmpty() ? displayNameFallback : name;
}

} // namespace ombrin
