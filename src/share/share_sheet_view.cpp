#include "share/share_sheet_view.h"

#include "backend/api_client.h"
#include "backend/api_error.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "share/date_texts.h"
#include "share/option_row.h"
#include "share/share_activity_view.h"
#include "share/sheet_bar.h"
#include "ui/app_fonts.h"
#include "ui/language_manager.h"
#include "ui/system_colors.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using namespace std::chrono_literals;

namespace ombrin {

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

} // namespace

ShareSheetView::ShareSheetView(LegacyNote note, QWidget *parent)
    : QWidget(parent), m_note(std::move(note)), m_activity(new ShareActivityView(this))
{
    setObjectName(QStringLiteral("shareSheet"));
    setAutoFillBackground(true);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 12);
    column->setSpacing(0);

    // Navigation bar: Cancel at the leading end, the inline title in the middle.
    QPushButton *cancel = nullptr;
    QHBoxLayout *bar = sheetNavigationBar(this, localized("Share as"), &cancel);
    bar->setContentsMargins(12, 10, 12, 6);
    column->addLayout(bar);
    connect(cancel, &QPushButton::clicked, this, &ShareSheetView::dismissRequested);

    // Header: title (two lines at most) and "<relative date> · <duration>".
    auto *header = new QWidget(this);
    auto *headerColumn = new QVBoxLayout(header);
    headerColumn->setContentsMargins(20, 16, 20, 16);
    headerColumn->setSpacing(4);
    auto *title = new QLabel(m_note.displayTitle(), header);
    title->setObjectName(QStringLiteral("headerTitle"));
    title->setTextFormat(Qt::PlainText);
    title->setWordWrap(true);
    title->setFont(AppFonts::system(TextStyle::Title3, FontWeight::Bold));
    title->setMaximumHeight(QFontMetrics(title->font()).lineSpacing() * 2 + 2);
    auto *detail = new QLabel(headerDetail(m_note, Clock::shared().now()), header);
    detail->setObjectName(QStringLiteral("headerDetail"));
    detail->setTextFormat(Qt::PlainText);
    detail->setFont(AppFonts::system(TextStyle::Subheadline));
    QPalette secondary = detail->palette();
    secondary.setColor(QPalette::WindowText, SystemColors::secondaryLabel());
    detail->setPalette(secondary);
    headerColumn->addWidget(title);
    headerColumn->addWidget(detail);
    column->addWidget(header);
    auto *divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    divider->setFixedHeight(1);
    column->addWidget(divider);

    struct Row
    {
        const char *section;
        const char *symbol;
        const char *title;
        const char *subtitle;
        std::function<void()> action;
    };
    const QList<Row> rows{
        {"Transcript", "doc.plaintext", "Text", "Plain text (.txt)", [this] { shareFile(ShareFileKind::Text); }},
        {"Transcript", "doc.fill", "PDF", "PDF document (.pdf)", [this] { shareFile(ShareFileKind::Pdf); }},
        {"Transcript", "doc.richtext", "Word", "Word document (.docx)", [this] { exportWord(); }},
        {"Audio", "waveform", "Share Audio", "Original recording (.m4a)", [this] { shareFile(ShareFileKind::Audio); }},
        {"Quick Actions", "doc.on.doc", "Copy Transcript", nullptr, [this] { copyTranscript(); }},
    };
    QString lastSection;
    for (const Row &row : rows) {
        if (lastSection != QLatin1String(row.section)) {
            column->addWidget(sectionHeading(row.section, this));
            lastSection = QLatin1String(row.section);
        }
        auto *button = new OptionRow(QLatin1String(row.symbol), localized(row.title),
                                     row.subtitle ? localized(row.subtitle) : QString(), row.subtitle != nullptr, this);
        button->setObjectName(QLatin1String(row.title));
        connect(button, &OptionRow::clicked, this, row.action);
        column->addWidget(button);
    }
    column->addStretch(1);

    // Over everything while the backend makes the Word file.
    m_overlay = new QWidget(this);
    m_overlay->setObjectName(QStringLiteral("progressOverlay"));
    m_overlay->setAttribute(Qt::WA_StyledBackground);
    m_overlay->setStyleSheet(QStringLiteral("#progressOverlay { background: rgba(0,0,0,77); }"));
    auto *overlayColumn = new QVBoxLayout(m_overlay);
    auto *card = new QWidget(m_overlay);
    card->setObjectName(QStringLiteral("progressCard"));
    card->setAttribute(Qt::WA_StyledBackground);
    card->setStyleSheet(QStringLiteral("#progressCard { background: rgba(245,245,247,235); border-radius: 16px; }"));
    auto *cardColumn = new QVBoxLayout(card);
    cardColumn->setContentsMargins(24, 24, 24, 24);
    auto *spinner = new QProgressBar(card);
    spinner->setRange(0, 0);
    spinner->setTextVisible(false);
    spinner->setFixedWidth(140);
    auto *working = new QLabel(localized("Generating Word file…"), card);
    cardColumn->addWidget(spinner, 0, Qt::AlignHCenter);
    cardColumn->addWidget(working, 0, Qt::AlignHCenter);
    overlayColumn->addWidget(card, 0, Qt::AlignCenter);
    m_overlay->hide();

    connect(m_activity, &ShareActivityView::isPresentedChanged, this, [this](bool presented) {
        m_showActivitySheet = presented;
        Q_EMIT stateChanged();
    });
}

ShareSheetView::~ShareSheetView() = default;

QString ShareSheetView::headerDetail(const LegacyNote &note, const QDateTime &now)
{
    return localized("%1 · %2").arg(DateTexts::relativeShort(note.createdAt, now), note.formattedDuration());
}

void ShareSheetView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_overlay->setGeometry(rect());
}

void ShareSheetView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), SystemColors::background());
}

void ShareSheetView::shareFile(ShareFileKind kind)
{
    const ShareFileResult made = ShareDocuments::makeShareFile(m_note, kind, Paths::temporaryExportDir(), Clock::shared().now());
    if (!made.ok()) {
        // Only a write that failed has a reason; audio for a note without a recording is silent.
        if (!made.error.isEmpty())
            setExportError(made.error);
        return;
    }
    handOff(*made.path);
}

void ShareSheetView::handOff(const QString &path)
{
    m_shareFileURL = QUrl::fromLocalFile(path);
    m_activity->setItems({QVariant::fromValue(*m_shareFileURL)});
    Q_EMIT stateChanged();
    Clock::shared().singleShot(100ms, this, [this] { m_activity->setPresented(true); });
}

QString ShareSheetView::wordExportError(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const APIError &e) {
        return e.description();
    } catch (const ClientError &e) {
        return QStringLiteral("Couldn’t export Word file. ") + e.description();
    } catch (const std::exception &e) {
        return QStringLiteral("Couldn’t export Word file. ") + QString::fromUtf8(e.what());
    } catch (...) {
    }
    return QStringLiteral("Couldn’t export Word file. ");
}

QCoro::Task<> ShareSheetView::exportWord()
{
    QPointer<ShareSheetView> self(this);
    m_isExportingDocx = true;
    m_overlay->setGeometry(rect());
    m_overlay->show();
    m_overlay->raise();
    Q_EMIT stateChanged();
    const LegacyNote note = m_note;
    std::optional<QString> failure;
    QByteArray bytes;
    try {
        bytes = co_await APIClient::shared().exportDocx(note.displayTitle(), note.transcript, note.segments);
    } catch (...) {
        failure = wordExportError(std::current_exception());
    }
    if (!self)
        co_return;
    if (!failure) {
        const ShareFileResult written = ShareDocuments::writeBytes(
            Paths::temporaryExportDir(), ShareDocuments::fileName(note.displayTitle(), QStringLiteral(".docx")), bytes);
        if (written.ok())
            handOff(*written.path);
        else
            failure = QStringLiteral("Couldn’t export Word file. ") + written.error;
    }
    if (failure)
        setExportError(failure);
    m_isExportingDocx = false;
    m_overlay->hide();
    Q_EMIT stateChanged();
}

void ShareSheetView::copyTranscript()
{
    QGuiApplication::clipboard()->setText(m_note.transcript);
    Q_EMIT dismissRequested();
}

void ShareSheetView::setExportError(const std::optional<QString> &error)
{
    m_exportError = error;
    Q_EMIT stateChanged();
    if (error)
        showErrorAlert();
}

void ShareSheetView::showErrorAlert()
{
    if (m_alert)
        m_alert->close();
    auto *box = new QMessageBox(QMessageBox::Warning, localized("Export Failed"), m_exportError.value_or(QString()),
                                QMessageBox::NoButton, this);
    box->setTextFormat(Qt::PlainText);
    box->addButton(localized("OK"), QMessageBox::AcceptRole);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    connect(box, &QMessageBox::finished, this, [this] { acknowledgeError(); });
    m_alert = box;
    box->open();
}

void ShareSheetView::acknowledgeError()
{
    if (m_alert) {
        QWidget *alert = m_alert;
        m_alert = nullptr;
        alert->close();
    }
    if (m_exportError) {
        m_exportError.reset();
        Q_EMIT stateChanged();
    }
}

} // namespace ombrin
