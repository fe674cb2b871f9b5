#pragma once

#include "share/share_documents.h"
#include "store/legacy_note.h"

#include <QPointer>
#include <QUrl>
#include <QWidget>
#include <QCoro/QCoroTask>
#include <optional>

class QLabel;

namespace ombrin {

class ShareActivityView;
class OptionRow;

// The "Share as" sheet of one note: text, PDF, Word (made by the backend), the audio copy, and
// copying the transcript. Each file is made in the private export folder and handed to the share
// dialog, which removes it when it closes. The sheet never changes the note.
class ShareSheetView : public QWidget
{
    Q_OBJECT
public:
    explicit ShareSheetView(LegacyNote note, QWidget *parent = nullptr);
    ~ShareSheetView() override;

    const LegacyNote &note() const { return m_note; }
    std::optional<QUrl> shareFileURL() const { return m_shareFileURL; }
    bool showActivitySheet() const { return m_showActivitySheet; }
    bool isExportingDocx() const { return m_isExportingDocx; }
    std::optional<QString> exportError() const { return m_exportError; }
    ShareActivityView &activity() const { return *m_activity; }

    void shareFile(ShareFileKind kind);
    QCoro::Task<> exportWord();
    void copyTranscript();
    // The "OK" of the "Export Failed" alert.
    void acknowledgeError();

    // The header's second line: the relative date and the duration.
    static QString headerDetail(const LegacyNote &note, const QDateTime &now);
    // The alert text for a failed Word export.
    static QString wordExportError(std::exception_ptr error);

    QSize sizeHint() const override { return QSize(440, 560); }

Q_SIGNALS:
    void dismissRequested();
    void stateChanged();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void handOff(const QString &path);
    void setExportError(const std::optional<QString> &error);
    void showErrorAlert();

    LegacyNote m_note;
    ShareActivityView *m_activity;
    std::optional<QUrl> m_shareFileURL;
    bool m_showActivitySheet = false;
    bool m_isExportingDocx = false;
    std::optional<QString> m_exportError;
    QWidget *m_overlay = nullptr;
    QPointer<QWidget> m_alert;
};

} // namespace ombrin
