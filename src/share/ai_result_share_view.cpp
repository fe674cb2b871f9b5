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

AIResultShareView::AIResultShareView(AIShareItem item, QWidget *parent) : ExportSheet(parent), m_item(std::move(item))
{
    setObjectName(QStringLiteral("aiResultShare"));
    buildLayout(localized("Share"), localized("Share AI Result"), m_item.title,
                {
                    {"AI Result", "doc.plaintext", "Text", "Plain text (.txt)", [this] { exportText(); }},
                    {"AI Result", "doc.fill", "PDF", "PDF document (.pdf)", [this] { exportPDF(); }},
                    {"AI Result", "doc.richtext", "Word", "Word document (.docx)", [this] { exportWord(); }},
                    {"AI Result", "doc.on.doc", "Copy", "Copy to clipboard", [this] { copyToClipboard(); }},
                },
                false);
}

QString AIResultShareView::exportFileName(const QString &title, const QString &extension)
{
    const QString name = ShareDocuments::fileName(title, extension);
    return name == extension ? QStringLiteral("AI_Result") + extension : name;
}

QString AIResultShareView::textContent(const AIShareItem &item)
{
    return item.title + QStringLiteral("\n\n") + item.body;
}

QString AIResultShareView::exportPath(const QString &extension) const
{
    const QString path = QDir(Paths::temporaryExportDir()).filePath(exportFileName(m_item.title, extension));
    QFile::remove(path);
    return path;
}

void AIResultShareView::exportText()
{
    const QString path = exportPath(QStringLiteral(".txt"));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(textContent(m_item).toUtf8()) < 0 || !file.commit()) {
        setExportError(QStringLiteral("Couldn’t create the text file."));
        return;
    }
    handOff(path);
}

void AIResultShareView::exportPDF()
{
    const QString path = exportPath(QStringLiteral(".pdf"));
    if (!ShareDocuments::writePdf(path, m_item.title, m_item.body, nullptr)) {
        QFile::remove(path);
        setExportError(QStringLiteral("Couldn’t create the PDF."));
        return;
    }
    handOff(path);
}

QCoro::Task<> AIResultShareView::exportWord()
{
    return exportWordDocument(m_item.title, m_item.body, std::nullopt, exportFileName(m_item.title, QStringLiteral(".docx")));
}

void AIResultShareView::copyToClipboard()
{
    QGuiApplication::clipboard()->setText(m_item.body);
    Q_EMIT dismissRequested();
}

} // namespace ombrin
