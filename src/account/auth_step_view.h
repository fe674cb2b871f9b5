#pragma once

#include "account/auth_flow_model.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QVBoxLayout;

namespace ombrin {

class CapsuleButton;
class CodeEntryField;
class PasswordField;

// The content of the sign-in gate's sheet: one screen per step of the flow model (e-mail, create,
// sign in, code, success), rebuilt when the step changes. Reads and binds the model's fields and
// starts its operations; the close and "Change" buttons move the step directly.
class AuthStepView : public QWidget
{
    Q_OBJECT
public:
    static inline const QColor successColor = QColor(15, 181, 166);

    AuthStepView(AuthFlowModel &model, const QColor &ink, std::function<void()> onDone, QWidget *parent = nullptr);

    AuthFlowModel::Step shownStep() const { return m_shown; }
    // Sets the step, then clears the error (close and "Change").
    static void goTo(AuthFlowModel &model, AuthFlowModel::Step step);

    // The error text row, shared with the gate's entry screen.
    static QLabel *errorLine(QWidget *parent = nullptr);
    // The full-width filled primary button in the gate's ink colour.
    static CapsuleButton *primaryButton(const QColor &ink, QWidget *parent = nullptr);

    // Parts the tests and pictures reach.
    QLineEdit *emailEdit() const { return m_emailEdit; }
    QLineEdit *firstNameEdit() const { return m_firstNameEdit; }
    PasswordField *passwordField() const { return m_password; }
    CodeEntryField *codeField() const { return m_code; }
    CapsuleButton *primary() const { return m_primary; }
    QLabel *errorLabel() const { return m_error; }
    QWidget *closeButton() const { return m_close; }
    QWidget *changeButton() const { return m_change; }
    QWidget *resendButton() const { return m_resend; }
    QLabel *heading() const { return m_heading; }
    QLabel *headerTitle() const { return m_title; }

private:
    void rebuild();
    void sync();
    QWidget *stepFrame(const QString &title, QVBoxLayout *&column);
    void addRow(QVBoxLayout *column, QWidget *row, int top);
    QWidget *emailRow();
    QLabel *headingLabel(const QString &text);
    QLabel *captionLabel(const QString &text);
    void addErrorAndPrimary(QVBoxLayout *column, const QString &idle, const QString &busy,
                            std::function<void()> action);
    QWidget *successLayout();

    QPointer<AuthFlowModel> m_model;
    QColor m_ink;
    std::function<void()> m_onDone;
    AuthFlowModel::Step m_shown = AuthFlowModel::Step::entry;
    QWidget *m_content = nullptr;
    QVBoxLayout *m_layout;

    QLineEdit *m_emailEdit = nullptr;
    QLineEdit *m_firstNameEdit = nullptr;
    PasswordField *m_password = nullptr;
    CodeEntryField *m_code = nullptr;
    CapsuleButton *m_primary = nullptr;
    QString m_primaryIdle;
    QString m_primaryBusy;
    QLabel *m_error = nullptr;
    QWidget *m_close = nullptr;
    QWidget *m_change = nullptr;
    QWidget *m_resend = nullptr;
    QLabel *m_heading = nullptr;
    QLabel *m_title = nullptr;
};

} // namespace ombrin
