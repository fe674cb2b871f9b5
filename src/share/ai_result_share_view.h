#pragma once

#include "share/export_sheet.h"

#include <QCoro/QCoroTask>

namespace ombrin {

// The "Share" sheet of one AI answer: a text file (title, blank line, answer), a one-page PDF, a
// Word document made by the backend, or the answer copied to the clipboard. Files are made in the
// private export folder and handed to the share dialog, which removes them when it closes.
class AIResultShareView : public ExportSheet
{
    Q_OBJECT
public:
    // The note's title and the answer's text.
    AIResultShareView(QString title, QString body, QWidget *parent = nullptr);

    const QString &title() const { return m_title; }
    const QString &body() const { return m_body; }

    void exportText();
    void exportPDF();
    QCoro::Task<> exportWord();
    // Only the answer goes to the clipboard; then the sheet asks to close.
    void copyToClipboard();

    // The file name of an export: the title with spaces and slashes as "_", at most 50 characters,
    // "AI_Result" when that leaves nothing, then the extension.
    static QString exportFileName(const QString &title, const QString &extension);
    // The text file's content.
    static QString textContent(const QString &title, const QString &body);

    QSize sizeHint() const override { return QSize(440, 480); }

private:
    QString exportPath(const QString &extension) const;

    QString m_title;
    QString m_body;
};

} // namespace ombrin
