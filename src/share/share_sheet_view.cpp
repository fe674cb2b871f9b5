/*
 * Offers one note as text, PDF, Word or audio, or copies its transcript. The rows set up in the
 * constructor call shareFile, exportWord or copyTranscript on this sheet. shareFile has
 * ShareDocuments make the file and passes its path to handOff, with audio going by way of a worker
 * thread; exportWord leaves its work to exportWordDocument. The sheet may be destroyed while the
 * worker runs, so the two are tied only by a shared stop flag.
 */
#include "share/share_sheet_view.h"

#include "platform/clock.h"
#include "platform/paths.h"
#include "share/date_texts.h"
#include "ui/language_manager.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

#include <QCoro/QCoroFuture>

namespace ombrin {

ShareSheetView::ShareSheetView(LegacyNote note, QWidget *parent)
    : ExportSheet(parent), m_note(std::move(note))
{
    setObjectName(QStringLiteral("shareSheet"));
    // Reads m_note, since the note argument has already been moved from. QT_TRID_NOOP only marks
    // the row texts for translation and passes them on unchanged.
    buildLayout(localized("Share as"), m_note.displayTitle(), headerDetail(m_note, Clock::shared().now()),
                {
                    {QT_TRID_NOOP("Transcript"), "doc.plaintext", QT_TRID_NOOP("Text"), QT_TRID_NOOP("Plain text (.txt)"), [this] { shareFile(ShareFileKind::Text); }},
                    {QT_TRID_NOOP("Transcript"), "doc.fill", QT_TRID_NOOP("PDF"), QT_TRID_NOOP("PDF document (.pdf)"), [this] { shareFile(ShareFileKind::Pdf); }},
                    {QT_TRID_NOOP("Transcript"), "doc.richtext", QT_TRID_NOOP("Word"), QT_TRID_NOOP("Word document (.docx)"), [this] { exportWord(); }},
                    {QT_TRID_NOOP("Audio"), "waveform", QT_TRID_NOOP("Share Audio"), QT_TRID_NOOP("Original recording (.m4a)"), [this] { shareFile(ShareFileKind::Audio); }},
                    {QT_TRID_NOOP("Quick Actions"), "doc.on.doc", QT_TRID_NOOP("Copy Transcript"), nullptr, [this] { copyTranscript(); }},
                },
                true);
}

ShareSheetView::~ShareSheetView()
{
    // The worker holds its own shared_ptr to the flag, so it can still read it once this sheet and
    // its members are gone.
    m_stopConversion->store(true);
}

QString ShareSheetView::headerDetail(const LegacyNote &note, const QDateTime &now)
{
    // Both values go in through one arg call, so a "%" in the first is not taken for a
    // placeholder.
    return localized("%1 · %2").arg(DateTexts::relativeShort(note.createdAt, now), note.formattedDuration());
}

QCoro::Task<> ShareSheetView::shareFile(ShareFileKind kind)
{
    const QString folder = Paths::temporaryExportDir();
    const QDateTime now = Clock::shared().now();
    ShareFileResult made;
    // Audio for a note with no path takes the direct branch, which returns at once, so no progress
    // card appears for it.
    if (kind == ShareFileKind::Audio && m_note.audioFilePath) {
        // Converting a long recording takes seconds: on a worker, under the progress card.
        QPointer<ShareSheetView> self(this);
        showProgress(localized("Preparing audio…"));
        // Captures copies and the flag's shared_ptr but not this, because the job can outlive the
        // sheet.
        QFuture<ShareFileResult> making = QtConcurrent::run([note = m_note, kind, folder, now, stop = m_stopConversion] {
            return ShareDocuments::makeShareFile(note, kind, folder, now, stop.get());
        });
        // After this wait the sheet may be gone: check self before touching a member. The local
        // made lives in the coroutine's frame and stays valid.
        made = co_await making;
        if (!self) {
            // Nobody is left to hand it to.
            if (made.ok())
                QFile::remove(*made.path);
            co_return;
        }
        hideProgress();
    } else {
        made = ShareDocuments::makeShareFile(m_note, kind, folder, now);
    }
    if (!made.ok()) {
        // Only a write that failed has a reason; audio for a note without a recording is silent.
        if (!made.error.isEmpty())
            setExportError(made.error);
        co_return;
    }
    handOff(*made.path);
}

QCoro::Task<> ShareSheetView::exportWord()
{
    // Hands on the other task without awaiting it, so this method is not a coroutine itself.
    return exportWordDocument(m_note.displayTitle(), m_note.transcript, m_note.segments,
                              ShareDocuments::fileName(m_note.displayTitle(), QStringLiteral(".docx")));
}

void ShareSheetView::copyTranscript()
{
    // Copies the bare transcript, without the title, date and summary that the text document
    // carries.
    QGuiApplication::clipboard()->setText(m_note.transcript);
    Q_EMIT dismissRequested();
}

} // namespace ombrin
