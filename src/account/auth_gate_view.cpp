/*
 * Builds the entry screen of the sign-in gate and keeps a sheet above it in line with the flow
 * model. The e-mail button and the Google handlers act on the model alone; its changed() signal
 * leads to modelChanged, which compares the step with m_sheet and opens or dismisses the sheet to
 * match. In the other direction, a sheet that closes sends the step back to entry. The guest
 * button bypasses the model and calls onDone directly.
 */
#include "account/auth_gate_view.h"

#include "account/auth_step_view.h"
#include "account/brand_art.h"
#include "account/capsule_button.h"
#include "account/google_sign_in.h"
#include "ui/app_accent.h"
#include "ui/app_fonts.h"
#include "ui/language_manager.h"
#include "ui/presentation.h"
#include "ui/symbol_image.h"
#include "ui/system_colors.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QUrl>
#include <QVBoxLayout>

namespace ombrin {

using Step = AuthFlowModel::Step;

namespace {

// The hero picture, scaled to fill the pane and clipped to it; drawn once per size.
class HeroPane : public QWidget
{
public:
    // Tells Qt not to erase the pane before painting, which holds only while the picture covers
    // all of it.
    explicit HeroPane(QWidget *parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // Sizes are compared in points, so a 720 by 1800 pixel picture at ratio 2 fits a 360 by
        // 900 pane. The null image at the start measures 0 by 0, so the first paint fetches one
        // too.
        if (m_image.deviceIndependentSize().toSize() != size())
            m_image = BrandArt::loginHero(size(), devicePixelRatioF());
        QPainter p(this);
        p.drawImage(QPoint(0, 0), m_image);
    }

private:
    QImage m_image;
};

CapsuleButton *outlinedButton(const QString &symbol, qreal symbolPoints, FontWeight symbolWeight, const QString &title,
                              qreal dpr)
{
    // Has no parent yet; the layout the caller adds it to gives it one.
    auto *button = new CapsuleButton;
    button->setOutlinedFace(SymbolImage::pixmap(symbol, symbolPoints, symbolWeight, SystemColors::label(), dpr), title);
    return button;
}

} // namespace

QColor AuthGateView::shownInk()
{
    return SystemColors::isDark() ? SystemColors::label() : ink;
}

int AuthGateView::heroWidth(int gateWidth)
{
    // A gate 1000 points wide gives 500; at 600 the minimum of 360 wins over 300.
    return std::max(gateWidth / 2, 360);
}

AuthGateView::AuthGateView(std::function<void()> onDone, QWidget *parent)
    : Screen(parent), m_onDone(std::move(onDone)), m_model(new AuthFlowModel(this)), m_hero(new HeroPane(this))
{
    const qreal dpr = devicePixelRatioF();
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(m_hero);

    auto *brand = new QWidget(this);
    auto *column = new QVBoxLayout(brand);
    column->setContentsMargins(24, 0, 24, 0);
    column->setSpacing(0);
    column->addStretch(1);

    auto *logoRow = new QHBoxLayout;
    logoRow->setSpacing(10);
    logoRow->addStretch(1);
    auto *logo = new QLabel(brand);
    logo->setPixmap(BrandArt::logo(40, dpr));
    logo->setFixedSize(40, 40);
    logoRow->addWidget(logo);
    auto *word = new QLabel(localized("Ombrin"), brand);
    word->setTextFormat(Qt::PlainText);
    word->setFont(AppFonts::fraunces(30, FontWeight::Semibold));
    setTextColor(word, shownInk());
    logoRow->addWidget(word);
    logoRow->addStretch(1);
    column->addLayout(logoRow);

    column->addSpacing(10);
    auto *tagline = new QLabel(localized("Anything with a voice becomes a note."), brand);
    tagline->setTextFormat(Qt::PlainText);
    tagline->setFont(AppFonts::jakarta(15));
    tagline->setAlignment(Qt::AlignHCenter);
    tagline->setWordWrap(true);
    setTextColor(tagline, SystemColors::secondaryLabel());
    column->addWidget(tagline);
    column->addSpacing(30);

    auto *actions = new QWidget(brand);
    actions->setMaximumWidth(360);
    auto *stack = new QVBoxLayout(actions);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    m_error = AuthStepView::errorLine(actions);
    // The gap belongs to the label, so it vanishes with it while there is no error; spacing in the
    // layout would remain.
    m_error->setContentsMargins(0, 10, 0, 0);
    stack->addWidget(m_error);
    // Without a configuration both the button and its gap are left out, and m_googleButton stays
    // null.
    if (GoogleSignInButton::isConfigured()) {
        auto *google = new GoogleSignInButton([this](const QString &token) { googleTokenReceived(token); },
                                              [this] { googleFailed(); }, actions);
        m_googleButton = google;
        stack->addSpacing(12);
        stack->addWidget(google);
    }
    m_emailButton = outlinedButton(QStringLiteral("envelope.fill"), 15, FontWeight::Regular, localized("Continue with email"), dpr);
    // Sets only the step; the sheet opens through changed() and modelChanged.
    connect(m_emailButton, &QAbstractButton::clicked, this, [this] { m_model->setStep(Step::email); });
    stack->addSpacing(12);
    stack->addWidget(m_emailButton);
    m_guestButton = outlinedButton(QStringLiteral("person.crop.circle"), 16, FontWeight::Medium, localized("Continue as guest"), dpr);
    connect(m_guestButton, &QAbstractButton::clicked, this, [this] {
        if (m_onDone)
            m_onDone();
    });
    stack->addSpacing(12);
    stack->addWidget(m_guestButton);

    stack->addSpacing(6);
    auto *footer = new QVBoxLayout;
    footer->setSpacing(2);
    m_agreement = new QLabel(actions);
    m_agreement->setObjectName(QStringLiteral("agreement"));
    m_agreement->setTextFormat(Qt::RichText);
    m_agreement->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    m_agreement->setFont(AppFonts::system(TextStyle::Caption2));
    m_agreement->setAlignment(Qt::AlignHCenter);
    m_agreement->setWordWrap(true);
    setTextColor(m_agreement, SystemColors::secondaryLabel());
    connect(m_agreement, &QLabel::linkActivated, this, [this](const QString &link) {
        // The links carry names, not addresses: "terms" picks the terms page, any other name the
        // privacy page.
        const QUrl address(QString::fromLatin1(link == QLatin1String("terms") ? termsAddress : privacyAddress));
        if (m_openLink)
            m_openLink(address);
        else
            QDesktopServices::openUrl(address);
    });
    footer->addWidget(m_agreement);
    showAgreement();
    stack->addLayout(footer);

    auto *centre = new QHBoxLayout;
    centre->addStretch(1);
    // Stretch 100 against 1 on either side gives the actions nearly the whole width until their
    // maximum of 360 stops them; the two stretches then share the rest evenly and centre them.
    centre->addWidget(actions, 100);
    centre->addStretch(1);
    column->addLayout(centre);
    column->addStretch(1);
    row->addWidget(brand, 1);

    connect(m_model, &AuthFlowModel::changed, this, &AuthGateView::modelChanged);
    // Run once by hand, so the error line and the sheet match the model before its first signal.
    // It writes to m_error, which must exist by now.
    modelChanged();
}

AuthGateView::~AuthGateView()
{
    // This body runs before Qt deletes the gate's children, so the model is still there if closing
    // calls back at once.
    if (m_sheet)
        m_sheet->dismiss();
}

AuthStepView *AuthGateView::stepView() const
{
    return m_sheet ? qobject_cast<AuthStepView *>(m_sheet->content()) : nullptr;
}

void AuthGateView::resizeEvent(QResizeEvent *event)
{
    Screen::resizeEvent(event);
    // The width depends on the gate's own, so it is set anew at each resize; the brand column,
    // with stretch 1, takes what is left.
    m_hero->setFixedWidth(heroWidth(width()));
}

void AuthGateView::applyAccent()
{
    showAgreement();
}

QString AuthGateView::agreementHtml(const QColor &linkColour)
{
    // One sentence, so each language places the two links where its grammar wants them.
    const QString sentence = localized("By continuing, you agree to our %1Terms of Use%2 and %3Privacy Policy%4.");
    const QString open = QStringLiteral("<a href=\"%1\" style=\"color:%2; font-weight:600; text-decoration:none\">");
    // The sentence is escaped before the tags go in, so a translation can't add markup while the
    // tags stay live. All four values go into one arg call, which replaces in a single pass and
    // doesn't search inserted text for further place markers.
    return sentence.toHtmlEscaped().arg(open.arg(QStringLiteral("terms"), linkColour.name()), QStringLiteral("</a>"),
                                        open.arg(QStringLiteral("privacy"), linkColour.name()), QStringLiteral("</a>"));
}

void AuthGateView::showAgreement()
{
    m_agreement->setText(agreementHtml(AppAccent::of(this)));
}

void AuthGateView::googleTokenReceived(const QString &idToken)
{
    // The outcome comes back through the model: success opens the sheet on its success page, a
    // failure fills the error line here.
    m_model->signInWithGoogle(idToken); // runs on; nothing waits for it
}

void AuthGateView::googleFailed()
{
    // Goes through the model, so modelChanged remains the one place that fills the error line.
    m_model->setErrorText(googleFailureText);
}

void AuthGateView::modelChanged()
{
    const auto error = m_model->errorText();
    m_error->setText(shownMessage(error.value_or(QString())));
    m_error->setVisible(error.has_value());
    // One operation emits changed() several times, so each branch looks at m_sheet as well: an
    // open sheet is left alone, and a second one is not opened over it.
    if (m_model->step() != Step::entry && !m_sheet)
        openSheet();
    else if (m_model->step() == Step::entry && m_sheet)
        m_sheet->dismiss();
}

void AuthGateView::openSheet()
{
    auto *content = new AuthStepView(*m_model, shownInk(), [this] {
        if (m_onDone)
            m_onDone();
    });
    AppAccent::set(content, AppAccent::of(this));
    SheetOptions options;
    options.height = SheetHeight::ofWindow(0.82);
    options.cornerRadius = 28;
    options.width = 520;
    m_sheet = presentSheet(this, content, options);
    // Closing may be reported while the gate is being torn down, so the handler reaches the model
    // through a guard rather than through m_model.
    QPointer<AuthFlowModel> model(m_model);
    connect(m_sheet, &PresentedOverlay::closed, this, [this, model] {
        // Emptied first: setStep below emits changed(), and modelChanged would otherwise still see
        // a sheet and dismiss it again.
        m_sheet = nullptr;
        // Closed by any means: back to the entry screen without an error.
        if (model && model->step() != Step::entry) {
            // Reached when the sheet was closed from its own side. If modelChanged dismissed it,
            // the step is entry already and nothing is left to reset.
            model->setStep(Step::entry);
            model->setErrorText(std::nullopt);
        }
    });
}

} // namespace ombrin
