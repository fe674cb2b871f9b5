/*
 * Lays out the disclosure: a scrolled column with icon, title, text and privacy link, and below it
 * a fixed button to acknowledge. The two buttons do nothing themselves but call the functions
 * given to the constructor, so storing the answer and leaving the screen are up to the owner.
 * Everything coloured with the accent is set in applyAccent, which the constructor runs once at
 * its end and which can run again when the accent changes.
 */
#include "app/ai_disclosure_view.h"

#include "ui/app_settings.h"
#include "ui/app_accent.h"
#include "ui/app_fonts.h"
#include "ui/centred_column.h"
#include "ui/language_manager.h"
#include "ui/symbol_image.h"
#include "ui/system_colors.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace ombrin {

// Without openLink the link goes to the desktop's default handler; passing a function replaces
// that, so m_openLink is never empty and is called unchecked. The icon and buttons are created
// without a parent and get one when their layouts take them in.
AIDisclosureView::AIDisclosureView(std::function<void()> onAcknowledge, std::function<void(const QUrl &)> openLink,
                                   QWidget *parent)
    : Screen(parent)
    , m_onAcknowledge(std::move(onAcknowledge))
    , m_openLink(openLink ? std::move(openLink) : [](const QUrl &url) { QDesktopServices::openUrl(url); })
    , m_icon(new QLabel)
    , m_privacy(new QPushButton(localized("View Privacy Policy")))
    , m_understand(new QPushButton(localized("I Understand")))
{
    setObjectName(QStringLiteral("aiDisclosure"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("disclosureScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    // The text keeps to a readable measure, centred on a wide window.
    auto *body = new QWidget;
    body->setAutoFillBackground(false);
    // The scroll area resizes the body with the window only up to this width. Beyond it, the
    // alignment set on the scroll area centres the body.
    body->setMaximumWidth(readableMeasure);
    scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(28, 48, 28, 24);
    column->setSpacing(20);

    m_icon->setAlignment(Qt::AlignCenter);
    column->addWidget(m_icon);

    auto *title = new QLabel(localized("How Ombrin Handles Your Audio"), body);
    title->setFont(AppFonts::system(22, FontWeight::Bold));
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    Screen::setTextColor(title, SystemColors::label());
    column->addWidget(title);

    auto *text = new QLabel(
        localized("To transcribe your voice and power AI features, Ombrin sends your audio recordings and transcripts to "
                  "OpenAI for processing. Ombrin never sends your name, email, or account details along with your "
                  "audio — and creating an account is optional. OpenAI does not use this data to train its models and "
                  "deletes it within 30 days. Your notes are stored on your device, and you can delete all your data "
                  "anytime in Settings."),
        body);
    text->setObjectName(QStringLiteral("disclosureBody"));
    text->setFont(AppFonts::system(16));
    text->setWordWrap(true);
    // Plain text keeps a translation from being read as rich text if it contains something like
    // markup.
    text->setTextFormat(Qt::PlainText);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Screen::setTextColor(text, SystemColors::secondaryLabel());
    column->addWidget(text);

    m_privacy->setObjectName(QStringLiteral("privacyLink"));
    m_privacy->setFont(AppFonts::system(16, FontWeight::Medium));
    m_privacy->setFlat(true);
    m_privacy->setCursor(Qt::PointingHandCursor);
    column->addWidget(m_privacy, 0, Qt::AlignHCenter);
    column->addStretch();
    // The body is handed over once its layout is in place, as QScrollArea needs the layout before
    // setWidget in order to size the content.
    scroll->setWidget(body);
    outer->addWidget(scroll, 1);

    auto *bottom = new QVBoxLayout;
    bottom->setContentsMargins(24, 8, 24, 40);
    m_understand->setObjectName(QStringLiteral("understand"));
    m_understand->setFont(AppFonts::system(TextStyle::Headline));
    m_understand->setCursor(Qt::PointingHandCursor);
    // The two side margins of 24 are taken off the measure, so the button and its margins together
    // come to readableMeasure. This row is outside the scroll area, so the button stays visible
    // when the text is long.
    bottom->addLayout(centredRow(m_understand, readableMeasure - 2 * 24));
    outer->addLayout(bottom);

    // The address is read at the click and not when the screen is built, so it comes from the
    // settings as they are then.
    connect(m_privacy, &QPushButton::clicked, this, [this] { m_openLink(QUrl(AppSettings::privacyPolicyURL())); });
    connect(m_understand, &QPushButton::clicked, this, [this] {
        if (m_onAcknowledge)
            m_onAcknowledge();
    });
    // Must come after the widgets are set up: until this runs the icon label has no picture and
    // the buttons have no accent. Called from a constructor, it runs this class's own version.
    applyAccent();
}

void AIDisclosureView::applyAccent()
{
    const QColor accent = AppAccent::of(this);
    // The device pixel ratio is passed along so the symbol is drawn with enough pixels to stay
    // sharp on a scaled display.
    m_icon->setPixmap(SymbolImage::pixmap(QStringLiteral("shield-check"), 56, FontWeight::Regular, accent,
                                          devicePixelRatioF()));
    m_privacy->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; color: %1; }")
                                 .arg(accent.name(QColor::HexArgb)));
    m_understand->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: white; border: none; border-radius: 14px; padding: 16px; }")
            .arg(accent.name(QColor::HexArgb)));
}

} // namespace ombrin
