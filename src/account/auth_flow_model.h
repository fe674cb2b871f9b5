#pragma once

#include <QObject>
#include <QString>

#include <QCoro/QCoroTask>

#include <exception>
#include <functional>
#include <optional>
#include <type_traits>

namespace ombrin {

// The state of the sign-in gate and its steps against the backend: the step shown, the texts typed,
// a busy flag and one error text. Draws nothing; the gate and its step screens bind to it. Every
// assignment announces changed(), also of an equal value. Main thread only.
class AuthFlowModel : public QObject
{
    Q_OBJECT
public:
    enum class Step { entry, email, create, signIn, code, success };
    Q_ENUM(Step)

    static inline const QString genericFailureText =
        QStringLiteral(QT_TRID_NOOP("Something went wrong. Please check your connection and try again."));
    static inline const QString invalidEmailText = QStringLiteral(QT_TRID_NOOP("Please enter a valid email address."));
    static inline const QString missingFirstNameText = QStringLiteral(QT_TRID_NOOP("Please enter your first name."));
    static inline const QString shortPasswordText = QStringLiteral(QT_TRID_NOOP("Password must be at least 8 characters."));
    static inline const QString missingPasswordText = QStringLiteral(QT_TRID_NOOP("Please enter your password."));
    static inline const QString wrongPasswordText = QStringLiteral(QT_TRID_NOOP("Email or password is incorrect."));
    static inline const QString displayNameFallback = QStringLiteral("you're in");

    explicit AuthFlowModel(QObject *parent = nullptr);

    Step step() const { return m_step; }
    void setStep(Step v);
    QString email() const { return m_email; }
    void setEmail(const QString &v);
    QString firstName() const { return m_firstName; }
    void setFirstName(const QString &v);
    QString password() const { return m_password; }
    void setPassword(const QString &v);
    QString code() const { return m_code; }
    void setCode(const QString &v);
    std::optional<QString> knownFirstName() const { return m_knownFirstName; }
    bool busy() const { return m_busy; }
    std::optional<QString> errorText() const { return m_errorText; }
    void setErrorText(const std::optional<QString> &v);

    // The step operations: never throw, report only through the fields above.
    QCoro::Task<> submitEmail();
    QCoro::Task<> createAccount();
    QCoro::Task<> signIn();
    QCoro::Task<> verifyCode();
    QCoro::Task<> resendCode();
    QCoro::Task<> signInWithGoogle(QString idToken);

    // The name the success screen greets.
    QString displayName() const;

    // The text shown for a failed backend call: the error's own text, or the generic one.
    static QString standardErrorText(const std::exception_ptr &error);

    // Set by the operations; public for pictures of the busy screens.
    void setBusy(bool v);

Q_SIGNALS:
    void changed();

private:
    void setKnownFirstName(const std::optional<QString> &v);
    // How one step's backend call ended. modelGone: the model was destroyed while the call ran, so
    // the caller must return without touching it.
    template <typename Reply>
    struct StepOutcome
    {
        bool modelGone = false;
        std::exception_ptr failure;
        std::conditional_t<std::is_void_v<Reply>, bool, std::optional<Reply>> reply{};
    };

    // The frame every step puts around its backend call: busy on and the error cleared first, the
    // call's failure caught. The call is kept by value in this coroutine's frame for as long as it
    // runs, so it must capture by value (never the caller's locals by reference).
    template <typename Reply>
    QCoro::Task<StepOutcome<Reply>> runStep(std::function<QCoro::Task<Reply>()> call);

    Step m_step = Step::entry;
    QString m_email;
    QString m_firstName;
    QString m_password;
    QString m_code;
    std::optional<QString> m_knownFirstName;
    bool m_busy = false;
    std::optional<QString> m_errorText;
};

} // namespace ombrin
