#pragma once

#include "share/export_sheet.h"
#include "share/share_documents.h"
#include "store/legacy_note.h"

#include <QCoro/QCoroTask>

#include <atomic>
#include <memory>

namespace ombrin {

// The "Share as" sheet of one note: text, PDF, Word (made by the backend), the audio copy, and
// copying the transcript. Each file is made in the private export folder and handed to the share
// dialog, which removes it when it closes. The sheet never changes the note.
class ShareSheetView : public ExportSheet
{
    Q_OBJECT
public:
    explicit ShareSheetView(LegacyNote note, QWidget *parent = nullptr);
    ~ShareSheetView() override;

    const LegacyNote &note() const { return m_note; }

    // Audio that must be converted is made on a worker; everything else at once.
    QCoro::Task<> shareFile(ShareFileKind kind);
    QCoro::Task<> exportWord();
    void copyTranscript();

    // The header's second line: the relative date and the duration.
    static QString headerDetail(const LegacyNote &note, const QDateTime &now);

    QSize sizeHint() const override { return QSize(440, 560); }

private:
    LegacyNote m_note;
    // Set when the sheet goes: a conversion for it stops instead of holding up the program's exit.
    const std::shared_ptr<std::atomic<bool>> m_stopConversion = std::make_shared<std::atomic<bool>>(false);
};

} // namespace ombrin
