/*
 * Carries what the export sheets share: the layout of header and option rows, the progress
 * overlay, the hand-over of a finished file and the failure alert. A sheet calls buildLayout()
 * with its rows, and a row's action then leads to handOff() with a file or to setExportError().
 * The Word export waits for the backend first and then takes one of the same two ways. Changes of
 * state are announced through stateChanged.
 */
#include "share/export_sheet.h"

#include "backend/api_client.h"
#include "backend/api_error.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "platform/shown_text.h"
#include "share/share_activity_view.h"
#include "share/option_row.h"
#include "share/share_documents.h"
#include "share/sheet_bar.h"
#include "ui/app_fonts.h"
#include "ui/kit_widgets.h"
#include "ui/language_manager.h"
#include "ui/presentation.h"
#include "ui/system_colors.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QMessageBox>
#include <QPainter>
#include <QProgressBar>
#include <QVBoxLayout>

using namespace std::chrono_literals;

namespace ombrin {

ExportSheet::ExportSheet(QWidget *parent) : QWidget(parent), m_activity(new ShareActivityView(this))
{
    setAutoFillBackground(true);
    // Over everything while a file is being made (the Word file by the backend, converted audio).
    m_overlay = new QWidget(this);
    m_overlay->setObjectName(QStringLiteral("progressOverlay"));
    m_overlay->setAttribute(Qt::WA_StyledBackground);
    // Selected by object name, so the dimming is not inherited by the card and the label inside.
    m_overlay->setStyleSheet(QStringLiteral("#progressOverlay { background: rgba(0,0,0,77); }"));
    auto *overlayColumn = new QVBoxLayout(m_overlay);
    auto *card = new QWidget(m_overlay);
    card->setObjectName(QStringLiteral("progressCard"));
    card->setAttribute(Qt::WA_StyledBackground);
    card->setStyleSheet(QStringLiteral("#progressCard { background: rgba(245,245,247,235); border-radius: 16px; }"));
    auto *cardColumn = new QVBoxLayout(card);
    cardColumn->setContentsMargins(24, 24, 24, 24);
    auto *spinner = new QProgressBar(card);
    // An empty range makes the bar a busy indicator, as there is no measure of how far the export
    // is.
    spinner->setRange(0, 0);
    spinner->setTextVisible(false);
    spinner->setFixedWidth(140);
    m_progressText = new QLabel(card);
    m_progressText->setObjectName(QStringLiteral("progressText"));
    cardColumn->addWidget(spinner, 0, Qt::AlignHCenter);
    cardColumn->addWidget(m_progressText, 0, Qt::AlignHCenter);
    overlayColumn->addWidget(card, 0, Qt::AlignCenter);
    m_overlay->hide();

    connect(m_activity, &ShareActivityView::isPresentedChanged, this, [this](bool presented) {
        m_showActivitySheet = presented;
        Q_EMIT stateChanged();
    });
}

ExportSheet::~ExportSheet()
{
    // The share dialog closes as the children go; the sheet is no longer there to hear it.
    disconnect(m_activity, nullptr, this, nullptr);
}

namespace {

QLabel *sectionHeading(const char *text, QWidget *parent)
{
    auto *label = new QLabel(localized(text), parent);
    label->setFont(AppFonts::system(TextStyle::Footnote));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, SystemColors::secondaryLabel());
    label->setPalette(palette);
    label->setContentsMargins(20, 14, 20, 4);
    return label;
}

// Plain text, so a title that contains markup is shown literally.
QLabel *headerLine(const QString &text, const QFont &font, const char *name, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(font);
    // Room for two lines and a little over: a line spacing of 20 gives a limit of 42.
    label->setMaximumHeight(QFontMetrics(font).lineSpacing() * 2 + 2);
    return label;
}

} // namespace

// To be called once, from the sheet's constructor or soon after, since it installs the widget's
// layout. Rows of one section must be adjacent to share a heading.
void ExportSheet::buildLayout(const QString &navigationTitle, const QString &headerTitle, const QString &headerDetail,
                              const QList<Row> &rows, bool chevrons)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 12);
    column->setSpacing(0);

    QPushButton *cancel = nullptr;
    QHBoxLayout *bar = sheetNavigationBar(this, navigationTitle, &cancel);
    bar->setContentsMargins(12, 10, 12, 6);
    column->addLayout(bar);
    connect(cancel, &QPushButton::clicked, this, &ExportSheet::dismissRequested);

    auto *header = new QWidget(this);
    auto *headerColumn = new QVBoxLayout(header);
    headerColumn->setContentsMargins(20, 16, 20, 16);
    headerColumn->setSpacing(4);
    headerColumn->addWidget(headerLine(headerTitle, AppFonts::system(TextStyle::Title3, FontWeight::Bold), "headerTitle", header));
    QLabel *detail = headerLine(headerDetail, AppFonts::system(TextStyle::Subheadline), "headerDetail", header);
    QPalette secondary = detail->palette();
    secondary.setColor(QPalette::WindowText, SystemColors::secondaryLabel());
    detail->setPalette(secondary);
    headerColumn->addWidget(detail);
    column->addWidget(header);
    column->addWidget(new SeparatorLine(this));

    QString lastSection;
    for (const Row &row : rows) {
        // A heading is added when the section differs from the row before: sections A, A, B give
        // two headings, but A, B, A would give three.
        if (lastSection != QLatin1String(row.section)) {
            column->addWidget(sectionHeading(row.section, this));
            lastSection = QLatin1String(row.section);
        }
        // A row without a subtitle gets no chevron, even when chevrons are asked for.
        auto *button = new OptionRow(QLatin1String(row.symbol), localized(row.title),
                                     row.subtitle ? localized(row.subtitle) : QString(), chevrons && row.subtitle, this);
        // The untranslated title, so a row can be found by name in any interface language.
        button->setObjectName(QLatin1String(row.title));
        connect(button, &OptionRow::clicked, this, row.action);
        column->addWidget(button);
    }
    column->addStretch(1);
    // The overlay was made in the constructor, before these widgets, and later siblings are
    // stacked above earlier ones.
    m_overlay->raise();
}

void ExportSheet::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The overlay belongs to no layout, so it has to follow the sheet's size by hand.
    m_overlay->setGeometry(rect());
}

void ExportSheet::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), SystemColors::background());
}

// Expects a finished file. The URL and the items are set and announced before the dialog is
// presented 100 ms later, so listeners already find the file when it opens.
void ExportSheet::handOff(const QString &path)
{
    m_shareFileURL = QUrl::fromLocalFile(path);
    m_activity->setItems({QVariant::fromValue(*m_shareFileURL)});
    Q_EMIT stateChanged();
    Clock::shared().singleShot(100ms, this, [this] { m_activity->setPresented(true); });
}

// Turns the exception into text by throwing it again, so error must not be null. An APIError
// speaks for itself; other errors have their description put into the general message for a failed
// Word export.
QString ExportSheet::wordExportError(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const APIError &e) {
        return e.description();
    } catch (const ClientError &e) {
        return QString::fromUtf8(message::wordNotExported).arg(e.description());
    } catch (const std::exception &e) {
        return QString::fromUtf8(message::wordNotExported).arg(QString::fromUtf8(e.what()));
    } catch (...) {
    }
    // Reached just for exceptions of unknown type, which have no description to insert.
    return QString::fromUtf8(message::wordNotExported).arg(QString());
}

// The arguments are taken by value because they must outlive the wait; references could dangle
// once the caller has returned.
QCoro::Task<> ExportSheet::exportWordDocument(QString title, QString text,
                                              std::optional<QList<TranscriptSegment>> segments, QString fileName)
{
    // The sheet may be destroyed during the wait. The pointer lives in the coroutine's frame and
    // turns null then.
    QPointer<ExportSheet> self(this);
    m_isExportingDocx = true;
    showProgress(localized("Generating Word file…"));
    Q_EMIT stateChanged();
    std::optional<QString> failure;
    QByteArray bytes;
    try {
        bytes = co_await APIClient::shared().exportDocx(title, text, segments);
    } catch (...) {
        // Kept for later: reporting it touches the sheet, which has to wait for the check below.
        failure = wordExportError(std::current_exception());
    }
    // No member may be used after the wait until this has passed.
    if (!self)
        co_return;
    if (!failure) {
        // A failed write fills failure as a failed request does, so both are reported in one
        // place.
        const ShareFileResult written = ShareDocuments::writeBytes(Paths::temporaryExportDir(), fileName, bytes);
        if (written.ok())
            handOff(*written.path);
        else
            failure = QString::fromUtf8(message::wordNotExported).arg(written.error);
    }
    if (failure)
        setExportError(failure);
    // Reached on success and failure alike, so the overlay cannot stay up. The share dialog opens
    // after a delay and the alert opens without blocking, so neither holds this up.
    m_isExportingDocx = false;
    hideProgress();
    Q_EMIT stateChanged();
}

void ExportSheet::showProgress(const QString &text)
{
    m_progressText->setText(text);
    m_overlay->setGeometry(rect());
    m_overlay->show();
    m_overlay->raise();
}

void ExportSheet::hideProgress()
{
    m_overlay->hide();
}

// An error is stored, announced and shown; nullopt clears the stored one and opens no alert.
void ExportSheet::setExportError(const std::optional<QString> &error)
{
    m_exportError = error;
    Q_EMIT stateChanged();
    if (error)
        showErrorAlert();
}

void ExportSheet::showErrorAlert()
{
    if (m_alert)
        m_alert->close();
    auto *box = new QMessageBox(QMessageBox::Warning, localized("Export Failed"),
                                shownMessage(m_exportError.value_or(QString())), QMessageBox::NoButton, this);
    // The message can carry text from the backend or an exception, which must not be read as
    // markup.
    box->setTextFormat(Qt::PlainText);
    box->addButton(localized("OK"), QMessageBox::AcceptRole);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Blocks the sheet's window alone; open() returns at once, and the answer arrives through
    // finished.
    box->setWindowModality(Qt::WindowModal);
    connect(box, &QMessageBox::finished, this, [this] { acknowledgeError(); });
    m_alert = box;
    arrangeAlert(box);
    box->open();
}

// Runs when the alert finishes, and can also be called directly to close it and clear the error.
void ExportSheet::acknowledgeError()
{
    if (m_alert) {
        QWidget *alert = m_alert;
        // Cleared before close(), which can emit finished and so enter this method again; the
        // inner call then finds no alert and does not close it twice.
        m_alert = nullptr;
        alert->close();
    }
    // If such an inner call has already cleared the error, the outer one skips this, so the change
    // is announced once.
    if (m_exportError) {
        m_exportError.reset();
        Q_EMIT stateChanged();
    }
}

} // namespace ombrin
