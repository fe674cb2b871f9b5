/*
 * Offers one AI answer as text, PDF, Word or a clipboard copy. The text and PDF exports are
 * written here to a path from exportPath() and end in handOff() or, on failure, setExportError();
 * Word goes through the base class's coroutine, which does both itself. Copying makes no file and
 * asks the sheet to close.
 */
#include "share/ai_result_share_view.h"

#include "platform/paths.h"
#include "share/share_documents.h"
#include "ui/language_manager.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>

namespace ombrin {

AIResultShareView::AIResultShareView(QString title, QString body, QWidget *parent)
    : ExportSheet(parent), m_title(std::move(title)), m_body(std::move(body))
{
    setObjectName(QStringLiteral("aiResultShare"));
    // Takes m_title because the parameter has been moved from. The rows share one section, so they
    // get a single heading.
    buildLayout(localized("Share"), localized("Share AI Result"), m_title,
                {
                    {QT_TRID_NOOP("AI Result"), "doc.plaintext", QT_TRID_NOOP("Text"), QT_TRID_NOOP("Plain text (.txt)"), [this] { exportText(); }},
                    {QT_TRID_NOOP("AI Result"), "doc.fill", QT_TRID_NOOP("PDF"), QT_TRID_NOOP("PDF document (.pdf)"), [this] { exportPDF(); }},
                    {QT_TRID_NOOP("AI Result"), "doc.richtext", QT_TRID_NOOP("Word"), QT_TRID_NOOP("Word document (.docx)"), [this] { exportWord(); }},
                    {QT_TRID_NOOP("AI Result"), "doc.on.doc", QT_TRID_NOOP("Copy"), QT_TRID_NOOP("Copy to clipboard"), [this] { copyToClipboard(); }},
                },
                false);
}

QString AIResultShareView::exportFileName(const QString &title, const QString &extension)
{
    const QString name = ShareDocuments::fileName(title, extension);
    // Getting back the bare extension means nothing of the title was left: ".txt" becomes
    // "AI_Result.txt".
    return name == extension ? QStringLiteral("AI_Result") + extension : name;
}

QString AIResultShareView::textContent(const QString &title, const QString &body)
{
    return title + QStringLiteral("\n\n") + body;
}

// The same title and extension give the same path again, so an earlier export is removed first.
QString AIResultShareView::exportPath(const QString &extension) const
{
    const QString path = QDir(Paths::temporaryExportDir()).filePath(exportFileName(m_title, extension));
    QFile::remove(path);
    return path;
}

void AIResultShareView::exportText()
{
    const QString path = exportPath(QStringLiteral(".txt"));
    // QSaveFile writes to a temporary file and puts it in place at commit(), so a failure at any
    // of the three steps leaves no half-written file to remove.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(textContent(m_title, m_body).toUtf8()) < 0 || !file.commit()) {
        setExportError(QStringLiteral(QT_TRID_NOOP("Couldn’t create the text file.")));
        return;
    }
    // Must follow the commit, since there is no file at the path before it.
    Paths::makePrivateFile(path);
    handOff(path);
}

void AIResultShareView::exportPDF()
{
    const QString path = exportPath(QStringLiteral(".pdf"));
    if (!ShareDocuments::writePdf(path, m_title, m_body, nullptr)) {
        // Unlike the text export, a failed PDF may have left something at the path.
        QFile::remove(path);
        setExportError(QStringLiteral(QT_TRID_NOOP("Couldn’t create the PDF.")));
        return;
    }
    handOff(path);
}

QCoro::Task<> AIResultShareView::exportWord()
{
    // Passes a bare name, not a path, because the base class adds the export folder itself. The
    // row's handler drops the returned task; a QCoro task starts at once and runs on without it.
    return exportWordDocument(m_title, m_body, std::nullopt, exportFileName(m_title, QStringLiteral(".docx")));
}

void AIResultShareView::copyToClipboard()
{
    QGuiApplication::clipboard()->setText(m_body);
    Q_EMIT dismissRequested();
}

} // namespace ombrin
