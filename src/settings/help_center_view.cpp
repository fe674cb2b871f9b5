/*
 * Builds a settings page with two sections: a mail link and a device id row that copies on click,
 * then two legal links. Link clicks go through openLink, which prefers a replaceable opener shared
 * by the whole process and otherwise hands the URL to the desktop. The constructor lays out the
 * rows but leaves the id blank until showEvent fills it. A click on the id row sets the copied
 * state through setDidCopy, and a timer clears it the same way.
 */
#include "settings/help_center_view.h"

#include "backend/api_client.h"
#include "platform/clock.h"
#include "settings/settings_kit.h"
#include "settings/settings_values.h"
#include "ui/app_settings.h"
#include "ui/kit_widgets.h"
#include "ui/language_manager.h"
#include "ui/symbol_image.h"
#include "ui/system_colors.h"

#include <QClipboard>
#include <QFontDatabase>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace ombrin {

namespace {

// Returned by reference because setLinkOpener assigns through it. The static is made on the first
// call, so an opener can be set before any page exists.
std::function<bool(const QUrl &)> &linkOpener()
{
    static std::function<bool(const QUrl &)> opener;
    return opener;
}

// The click handler keeps its own copy of destination, so the caller's QUrl may go away once the
// row is built.
ListRow *linkRow(const QString &symbol, const QString &title, const QUrl &destination)
{
    ListRow *row = ListRow::standard(symbol, title);
    row->rowLayout()->addWidget(ListRow::trailingSymbol(QStringLiteral("arrow.up.right"), 11, row));
    QObject::connect(row, &QAbstractButton::clicked, row, [destination] { HelpCenterView::openLink(destination); });
    return row;
}

} // namespace

void HelpCenterView::setLinkOpener(std::function<bool(const QUrl &)> opener) { linkOpener() = std::move(opener); }

bool HelpCenterView::openLink(const QUrl &url)
{
    // An empty function tests false, so passing one to setLinkOpener brings the desktop handler
    // back. With an opener set, its result is final: a false from it doesn't lead to a second try
    // below.
    if (linkOpener())
        return linkOpener()(url);
    return QDesktopServices::openUrl(url);
}

HelpCenterView::HelpCenterView(QWidget *parent) : Screen(parent)
{
    setObjectName(QStringLiteral("helpCenter"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *list = new GroupedList(this);
    layout->addWidget(list);

    ListSection *help = list->addSection(
        localized("Get help"),
        localized("Include your Device ID when contacting support \u2014 it helps us find your data without any personal info."));
    m_contact = linkRow(QStringLiteral("envelope"), localized("Contact support"), settings::supportMailLink(AppSettings::supportEmail()));
    m_contact->setObjectName(QStringLiteral("contactSupport"));
    help->addRow(m_contact);

    m_deviceRow = new ListRow;
    m_deviceRow->setObjectName(QStringLiteral("deviceID"));
    m_deviceRow->rowLayout()->addWidget(ListRow::rowSymbol(QStringLiteral("number"), m_deviceRow));
    auto *column = new QWidget(m_deviceRow);
    // Presses on the two text lines go to the row underneath, whose clicked signal starts the
    // copy.
    column->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->setSpacing(2);
    columnLayout->addWidget(plainLabel(localized("Device ID"), settingskit::rowFont(), SystemColors::label(), column));
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPointSizeF(12);
    m_deviceID = new ElidedLabel(QString(), mono, SystemColors::secondaryLabel(), column);
    m_deviceID->setObjectName(QStringLiteral("deviceIDText"));
    columnLayout->addWidget(m_deviceID);
    m_deviceRow->rowLayout()->addWidget(column, 1);
    m_status = new QLabel(m_deviceRow);
    m_status->setObjectName(QStringLiteral("copyStatus"));
    // The fixed size keeps the row's layout still when the copy icon and the check mark swap.
    m_status->setFixedSize(20, 20);
    m_deviceRow->rowLayout()->addWidget(m_status);
    connect(m_deviceRow, &QAbstractButton::clicked, this, &HelpCenterView::copyDeviceID);
    help->addRow(m_deviceRow);

    ListSection *legal = list->addSection(localized("Legal"));
    m_privacy = linkRow(QStringLiteral("hand.raised"), localized("Privacy Policy"), QUrl(AppSettings::privacyPolicyURL()));
    m_terms = linkRow(QStringLiteral("doc.text"), localized("Terms of Service"), QUrl(AppSettings::termsOfServiceURL()));
    legal->addRow(m_privacy);
    legal->addRow(m_terms);
    // Draws the first icon, so it has to come after m_status is made.
    setDidCopy(false);
}

void HelpCenterView::showEvent(QShowEvent *event)
{
    Screen::showEvent(event);
    // Read each time the page shows: the first visit makes the id.
    m_deviceID->setText(APIClient::deviceID());
}

void HelpCenterView::copyDeviceID()
{
    // Takes the id from its source and not from the label, so the copy doesn't depend on what the
    // label holds or elides.
    QGuiApplication::clipboard()->setText(APIClient::deviceID());
    setDidCopy(true);
    // Each copy clears the mark 1.5 s later; the first to finish wins, as each copy is its own wait.
    QPointer<HelpCenterView> self(this);
    // With copies at 0 s and 1 s, the first wait ends at 1.5 s and clears the mark half a second
    // after the second copy; the wait ending at 2.5 s then just clears it again.
    Clock::shared().singleShot(copiedMarkDuration, this, [self] {
        if (self)
            self->setDidCopy(false);
    });
}

// Flag and icon change together here, so didCopyDeviceID() agrees with what the row shows.
void HelpCenterView::setDidCopy(bool copied)
{
    m_didCopy = copied;
    m_status->setPixmap(copied ? SymbolImage::pixmap(QStringLiteral("checkmark.circle.fill"), 17, FontWeight::Medium, QColor(52, 199, 89))
                               : SymbolImage::pixmap(QStringLiteral("doc.on.doc"), 17, FontWeight::Medium, SystemColors::secondaryLabel()));
}

} // namespace ombrin
