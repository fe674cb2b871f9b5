/*
 * Draws the pages of the sign-in sheet, one for each step, and keeps them in line with the flow
 * model. When the model reports a change, rebuild replaces the page if the step differs from
 * m_shown, and sync then copies texts, error and busy state into its widgets. Typing goes the
 * other way, from the fields into the model's setters, and buttons start the model's operations
 * without waiting for them. The widget pointers describe the current page only, so rebuild clears
 * them and sync tests each before use. The model is not owned here and may go first, so handlers
 * test their pointer to it.
 */
#include "account/auth_step_view.h"

#include "account/auth_fields.h"
#include "account/auth_gate_view.h"
#include "account/capsule_button.h"
#include "ui/app_accent.h"
#include "ui/app_fonts.h"
#include "ui/disc_widgets.h"
#include "ui/fade_in.h"
#include "ui/language_manager.h"
#include "ui/screen.h"
#include "ui/symbol_image.h"
#include "ui/system_colors.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>

namespace ombrin {

using Step = AuthFlowModel::Step;

namespace {

QLabel *plainLabel(const QString &text, const QFont &font, const QColor &color)
{
    auto *label = new QLabel(text);
    // Plain text keeps an address or a name containing angle brackets from being read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    // Wrapping suits the longer texts; callers with a one-line label turn it off again.
    label->setWordWrap(true);
    Screen::setTextColor(label, color);
    return label;
}

QPushButton *textButton(const QString &text, const QFont &font, const QColor &color)
{
    auto *button = new QPushButton(text);
    button->setFlat(true);
    button->setFont(font);
    button->setCursor(Qt::PointingHandCursor);
    // Removes the native frame and padding, so the button is as tight as its text and lines up
    // with labels beside it. HexArgb keeps the colour's alpha, which the default name() would
    // drop.
    button->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; padding: 0; color: %1; }")
                              .arg(color.name(QColor::HexArgb)));
    return button;
}

// Starts an operation as its own task; nothing waits for it.
void start(QCoro::Task<> task)
{
    // A QCoro coroutine starts when it is called and runs on after its Task is dropped, so the
    // handle need not be kept.
    Q_UNUSED(task);
}

} // namespace

AuthStepView::AuthStepView(AuthFlowModel &model, const QColor &ink, std::function<void()> onDone, QWidget *parent)
    : QWidget(parent), m_model(&model), m_ink(ink), m_onDone(std::move(onDone)), m_layout(new QVBoxLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    connect(&model, &AuthFlowModel::changed, this, [this] {
        // The page is replaced only for a new step; a change of text alone keeps the widgets, and
        // with them the focus and the cursor. Rebuild comes before sync because sync fills the
        // widgets rebuild has just made.
        if (m_model && m_model->step() != m_shown)
            rebuild();
        sync();
    });
    // The model usually reached its step before this view existed, as the gate creates the view in
    // answer to that change, so the first page can't wait for a signal.
    rebuild();
    sync();
}

void AuthStepView::goTo(AuthFlowModel &model, Step step)
{
    // Works on the model passed in and on no member of the view, since moving to entry makes the
    // gate dismiss the sheet this view sits in.
    model.setStep(step);
    model.setErrorText(std::nullopt);
}

QLabel *AuthStepView::errorLine(QWidget *parent)
{
    auto *label = plainLabel(QString(), AppFonts::system(TextStyle::Footnote), SystemColors::red());
    label->setParent(parent);
    label->setAlignment(Qt::AlignLeading | Qt::AlignTop);
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // A child hidden explicitly stays hidden when its page is shown, so the line appears only once
    // its owner calls setVisible for an error.
    label->hide();
    return label;
}

CapsuleButton *AuthStepView::primaryButton(const QColor &ink, QWidget *parent)
{
    auto *button = new CapsuleButton(parent);
    button->setFill(ink);
    button->setTitleFont(AppFonts::jakarta(16, FontWeight::Bold));
    // White on the ink; on the light ink of the dark appearance, the ink itself.
    button->setTitleColor(ink.lightnessF() > 0.5 ? AuthGateView::ink : QColor(Qt::white));
    return button;
}

void AuthStepView::addRow(QVBoxLayout *column, QWidget *row, int top)
{
    // The step columns have no spacing of their own, so top is the whole distance to the row
    // above.
    column->addSpacing(top);
    column->addWidget(row);
}

QLabel *AuthStepView::headingLabel(const QString &text)
{
    return plainLabel(text, AppFonts::fraunces(24, FontWeight::Semibold), SystemColors::label());
}

QLabel *AuthStepView::captionLabel(const QString &text)
{
    return plainLabel(text, AppFonts::system(TextStyle::Footnote, FontWeight::Semibold), SystemColors::label());
}

// Returns the frame with a fixed header and a scrolling body below it. The body's layout is handed
// back through column, and the caller adds the page's rows there. Also sets m_close and m_title
// for the new page.
QWidget *AuthStepView::stepFrame(const QString &title, QVBoxLayout *&column)
{
    auto *frame = new QWidget;
    auto *stack = new QVBoxLayout(frame);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(20, 14, 20, 0);
    auto *close = new CloseDisc(30, &SystemColors::secondaryBackground, &SystemColors::label, frame);
    connect(close, &QAbstractButton::clicked, this, [this] {
        if (m_model)
            goTo(*m_model, Step::entry);
    });
    m_close = close;
    header->addWidget(close);
    header->addStretch(1);
    m_title = plainLabel(title, AppFonts::system(TextStyle::Subheadline, FontWeight::Semibold), SystemColors::secondaryLabel());
    m_title->setWordWrap(false);
    header->addWidget(m_title);
    header->addStretch(1);
    // Mirrors the 30 given to the close disc on the left, so the title between the two stretches
    // sits in the middle of the header.
    header->addSpacing(30);
    stack->addLayout(header);

    auto *scroll = new QScrollArea(frame);
    scroll->setFrameShape(QFrame::NoFrame);
    // The body follows the width of the viewport, so long labels wrap instead of running past the
    // edge, where no horizontal bar could reach them.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *body = new QWidget;
    body->setAutoFillBackground(false);
    column = new QVBoxLayout(body);
    column->setContentsMargins(26, 0, 26, 24);
    column->setSpacing(0);
    scroll->setWidget(body);
    scroll->viewport()->setAutoFillBackground(false);
    stack->addWidget(scroll, 1);
    return frame;
}

QWidget *AuthStepView::emailRow()
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    // Read once, when the page is built; sync does not update this label. The Change button leads
    // back to the e-mail step, and the page that follows is built with the new address.
    auto *address = plainLabel(m_model->email(), AppFonts::system(TextStyle::Footnote), SystemColors::secondaryLabel());
    address->setWordWrap(false);
    layout->addWidget(address);
    auto *change = textButton(localized("Change"), AppFonts::system(TextStyle::Footnote, FontWeight::Semibold),
                              AppAccent::of(this));
    connect(change, &QPushButton::clicked, this, [this] {
        if (m_model)
            goTo(*m_model, Step::email);
    });
    m_change = change;
    layout->addWidget(change);
    layout->addStretch(1);
    return row;
}

void AuthStepView::addErrorAndPrimary(QVBoxLayout *column, const QString &idle, const QString &busy,
                                      std::function<void()> action)
{
    // The button gets no text here: both texts are stored, and sync shows the one that fits the
    // busy flag. The action is connected with this view as its context, so it ends with the view.
    column->addSpacing(0);
    m_error = errorLine();
    m_error->setContentsMargins(0, 10, 0, 0);
    column->addWidget(m_error);
    m_primary = primaryButton(m_ink);
    m_primaryIdle = idle;
    m_primaryBusy = busy;
    connect(m_primary, &QAbstractButton::clicked, this, std::move(action));
    addRow(column, m_primary, 20);
}

void AuthStepView::rebuild()
{
    if (!m_model)
        return;
    AuthFlowModel &model = *m_model;
    // Taken before the page is built, so a changed() that arrives during the build finds the step
    // already matching and only syncs instead of starting a second rebuild.
    m_shown = model.step();
    if (m_content) {
        // This often runs inside a signal from the old page itself, such as a click on its Change
        // button, so the page must outlive the handler and is deleted later. Hiding it at once
        // keeps it from showing beside the new one until then.
        m_content->hide();
        m_content->deleteLater();
    }
    // Each step fills a different set of these. Null has to mean "not on this page" both for sync
    // and for the choice of the first field below; a pointer left over would lead into the page
    // awaiting deletion.
    m_emailEdit = m_firstNameEdit = nullptr;
    m_password = nullptr;
    m_code = nullptr;
    m_primary = nullptr;
    m_error = nullptr;
    m_close = m_change = m_resend = nullptr;
    m_heading = m_title = nullptr;

    QVBoxLayout *column = nullptr;
    // The handlers below capture this guard instead of the reference, which would dangle if the
    // model were destroyed before the page.
    QPointer<AuthFlowModel> target(&model);
    switch (m_shown) {
    case Step::entry:
        // Entry shows nothing in the sheet, but an empty page still gives the layout and the next
        // rebuild a widget to work with.
        m_content = new QWidget;
        break;
    case Step::email: {
        m_content = stepFrame(QStringLiteral("Sign in or create account"), column);
        m_heading = headingLabel(localized("What's your email?"));
        addRow(column, m_heading, 8);
        addRow(column,
               plainLabel(localized("We'll check if you already have an account or help you create one."),
                          AppFonts::jakarta(13), SystemColors::secondaryLabel()),
               8);
        addRow(column, captionLabel(localized("Email address")), 20);
        m_emailEdit = new QLineEdit(model.email());
        m_emailEdit->setPlaceholderText(localized("Enter your email"));
        m_emailEdit->setInputMethodHints(Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText);
        // textEdited reports only the user's own edits, so the setText in sync is not sent back to
        // the model.
        connect(m_emailEdit, &QLineEdit::textEdited, &model, &AuthFlowModel::setEmail);
        // Return checks the address even while a check runs; only the button waits.
        connect(m_emailEdit, &QLineEdit::returnPressed, this, [target] {
            if (target)
                start(target->submitEmail());
        });
        addRow(column, AuthFieldStyle::wrap(m_emailEdit), 6);
        // While the check runs the button reads "Checking…" and is disabled by sync, then returns
        // to "Continue" if the step stays.
        addErrorAndPrimary(column, QStringLiteral("Continue"), QStringLiteral("Checking…"), [target] {
            if (target)
                start(target->submitEmail());
        });
        break;
    }
    case Step::create: {
        m_content = stepFrame(QStringLiteral("Create account"), column);
        m_heading = headingLabel(localized("Welcome — let's set\nup your account"));
        addRow(column, m_heading, 8);
        addRow(column, emailRow(), 10);
        addRow(column, captionLabel(localized("First name")), 20);
        m_firstNameEdit = new QLineEdit(model.firstName());
        m_firstNameEdit->setPlaceholderText(localized("Enter your first name"));
        m_firstNameEdit->setInputMethodHints(Qt::ImhNoPredictiveText);
        connect(m_firstNameEdit, &QLineEdit::textEdited, &model, &AuthFlowModel::setFirstName);
        addRow(column, AuthFieldStyle::wrap(m_firstNameEdit), 6);
        addRow(column, captionLabel(localized("Password")), 14);
        m_password = new PasswordField(QStringLiteral("8+ characters"));
        m_password->setText(model.password());
        connect(m_password, &PasswordField::textEdited, &model, &AuthFlowModel::setPassword);
        addRow(column, m_password, 6);
        // Return in the name goes on to the password; Return in a password field starts nothing.
        connect(m_firstNameEdit, &QLineEdit::returnPressed, m_password->edit(), [field = m_password->edit()] {
            // The captured field is also the context of the connection, so Qt drops the connection
            // when the field is destroyed and the pointer is not used after that.
            field->setFocus(Qt::TabFocusReason);
        });
        addErrorAndPrimary(column, QStringLiteral("Create account"), QStringLiteral("Creating…"), [target] {
            if (target)
                start(target->createAccount());
        });
        auto *note = plainLabel(localized("We'll email you a 6-digit code to confirm this address."),
                                AppFonts::system(12), SystemColors::secondaryLabel());
        addRow(column, note, 12);
        break;
    }
    case Step::signIn: {
        m_content = stepFrame(QStringLiteral("Sign in"), column);
        // Left empty because the greeting depends on the model's known first name; sync fills it
        // in right after the build.
        m_heading = headingLabel(QString());
        addRow(column, m_heading, 8);
        addRow(column, emailRow(), 10);
        addRow(column, captionLabel(localized("Password")), 20);
        m_password = new PasswordField(QStringLiteral("Enter your password"));
        // A password typed on the create page is still in the model, so it is filled in here when
        // createAccount finds that the account exists and moves to this step.
        m_password->setText(model.password());
        connect(m_password, &PasswordField::textEdited, &model, &AuthFlowModel::setPassword);
        addRow(column, m_password, 6);
        addErrorAndPrimary(column, QStringLiteral("Sign in"), QStringLiteral("Signing in…"), [target] {
            if (target)
                start(target->signIn());
        });
        break;
    }
    case Step::code: {
        m_content = stepFrame(QStringLiteral("Confirm email"), column);
        m_heading = headingLabel(localized("Confirm your email"));
        addRow(column, m_heading, 8);
        // The address is escaped: only the bold markup is ours.
        // One sentence for translators, the address in it wherever the language puts it.
        auto *sentence = new QLabel(localized("Enter the 6-digit code we sent to %1. It's valid for 10 minutes.")
                                        .toHtmlEscaped()
                                        .arg(QStringLiteral("<b>") + model.email().toHtmlEscaped() + QStringLiteral("</b>")));
        sentence->setTextFormat(Qt::RichText);
        sentence->setTextInteractionFlags(Qt::NoTextInteraction);
        sentence->setWordWrap(true);
        sentence->setFont(AppFonts::system(TextStyle::Subheadline));
        Screen::setTextColor(sentence, SystemColors::secondaryLabel());
        addRow(column, sentence, 10);
        addRow(column, captionLabel(localized("Your 6-digit code")), 20);
        // Verification has two starts: the field calls this when six digits are complete, and the
        // button below does the same by hand. With fewer digits the button has no effect, as
        // verifyCode returns at once.
        m_code = new CodeEntryField([target] {
            if (target)
                start(target->verifyCode());
        });
        // Set before codeChanged is connected, so filling in the model's own value is not reported
        // back to it.
        m_code->setCode(model.code());
        connect(m_code, &CodeEntryField::codeChanged, &model, [target](const QString &code) {
            // Breaks the circle between field and model: setCode on the model emits changed() even
            // for an equal value, and sync then sets the field again.
            if (target && target->code() != code)
                target->setCode(code);
        });
        addRow(column, m_code, 8);
        addErrorAndPrimary(column, QStringLiteral("Verify & continue"), QStringLiteral("Verifying…"), [target] {
            if (target)
                start(target->verifyCode());
        });
        auto *resend = textButton(localized("Send a new code"), AppFonts::system(TextStyle::Subheadline, FontWeight::Bold),
                                  AppAccent::of(this));
        // The whole line takes the click, at full width and at least 44 points high, though only
        // the text is drawn.
        resend->setMinimumHeight(44);
        resend->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        connect(resend, &QPushButton::clicked, this, [target] {
            if (target)
                start(target->resendCode());
        });
        m_resend = resend;
        addRow(column, resend, 10);
        break;
    }
    case Step::success:
        m_content = successLayout();
        break;
    }
    // Set only by stepFrame, so still null for entry and success, which have no scrolling body.
    // The stretch takes the spare height and keeps the rows at the top.
    if (column)
        column->addStretch(1);
    m_layout->addWidget(m_content);
    if (m_shown != Step::entry)
        fadeIn(m_content, 250);
    // Typing starts in the step's first field: the sheet hands the keyboard to its content's proxy
    // when it opens, and a step shown later takes it at once.
    QWidget *first = m_emailEdit       ? static_cast<QWidget *>(m_emailEdit)
                     : m_firstNameEdit ? static_cast<QWidget *>(m_firstNameEdit)
                     : m_password      ? static_cast<QWidget *>(m_password->edit())
                     : m_code          ? static_cast<QWidget *>(m_code->edit())
                                       : nullptr;
    // Entry and success have no field, and the null then clears the proxy, which would otherwise
    // still name a field of the page being deleted.
    setFocusProxy(first);
    if (first && isVisible())
        first->setFocus(Qt::OtherFocusReason);
}

QWidget *AuthStepView::successLayout()
{
    // Made without stepFrame, so this page has no header, close disc or error line; the stretches
    // at top and bottom centre the message above the button.
    auto *page = new QWidget;
    auto *stack = new QVBoxLayout(page);
    stack->setContentsMargins(26, 0, 26, 28);
    stack->setSpacing(0);
    stack->addStretch(1);
    stack->addWidget(new SymbolDisc(84, QStringLiteral("checkmark"), 36, AuthStepView::successColor, page), 0, Qt::AlignHCenter);
    stack->addSpacing(22);
    // Empty until sync puts in the name to greet.
    m_heading = headingLabel(QString());
    m_heading->setAlignment(Qt::AlignHCenter);
    stack->addWidget(m_heading);
    stack->addSpacing(10);
    auto *ready = plainLabel(localized("Your Ombrin account is ready."), AppFonts::system(TextStyle::Subheadline),
                             SystemColors::secondaryLabel());
    ready->setAlignment(Qt::AlignHCenter);
    ready->setContentsMargins(12, 0, 12, 0);
    stack->addWidget(ready);
    stack->addStretch(1);
    m_primary = primaryButton(m_ink, page);
    // Set here once, because sync leaves the button of this page alone.
    m_primary->setText(QStringLiteral("Start using Ombrin"));
    connect(m_primary, &QAbstractButton::clicked, this, [this] {
        if (m_onDone)
            m_onDone();
    });
    stack->addWidget(m_primary);
    stack->addSpacing(12);
    auto *manage = plainLabel(localized("You can manage your account anytime in Settings."), AppFonts::system(12),
                              SystemColors::secondaryLabel());
    manage->setAlignment(Qt::AlignHCenter);
    stack->addWidget(manage);
    return page;
}

void AuthStepView::sync()
{
    if (!m_model)
        return;
    const AuthFlowModel &model = *m_model;
    // Compared first because setText moves the cursor to the end, which would disturb typing in
    // the middle. A real difference arises when submitEmail stores the trimmed, lower-case
    // address, and the field then shows that form.
    if (m_emailEdit && m_emailEdit->text() != model.email())
        m_emailEdit->setText(model.email());
    if (m_firstNameEdit && m_firstNameEdit->text() != model.firstName())
        m_firstNameEdit->setText(model.firstName());
    // Needs no comparison here, as PasswordField makes its own.
    if (m_password)
        m_password->setText(model.password());
    if (m_code)
        m_code->setCode(model.code());
    if (m_error) {
        m_error->setText(shownMessage(model.errorText().value_or(QString())));
        // Visibility follows whether an error is set, not whether its text is empty; the label's
        // top margin comes and goes with it.
        m_error->setVisible(model.errorText().has_value());
    }
    if (m_shown == Step::signIn && m_heading) {
        const auto name = model.knownFirstName();
        // Without a known first name the greeting stands alone, with no comma or gap left behind.
        m_heading->setText(name ? localized("Welcome back, %1").arg(*name) : localized("Welcome back"));
    }
    if (m_shown == Step::success && m_heading)
        m_heading->setText(localized("You're all set, %1").arg(model.displayName()));
    // The success page is left out because the model moves to success while busy is still true:
    // after a sign-in, its button would otherwise take the stored "Signing in…" and be disabled,
    // then read "Sign in" once busy falls.
    if (m_primary && m_shown != Step::success) {
        m_primary->setText(model.busy() ? m_primaryBusy : m_primaryIdle);
        m_primary->setEnabled(!model.busy());
        m_primary->setOpacity(model.busy() ? 0.7 : 1.0);
    }
}

} // namespace ombrin
