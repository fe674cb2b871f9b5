#pragma once

#include "store/transcript_segment.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <exception>
#include <functional>
#include <optional>

class QLabel;

namespace ombrin {

class ShareActivityView;

// What the share sheets have in common: a file made in the private export folder is handed to the
// share dialog 0.1 s later (the dialog removes it when it closes); a Word document comes from the
// backend under a progress overlay; a failed export shows the "Export Failed" alert until "OK".
class ExportSheet : public QWidget
{
    Q_OBJECT
public:
    ~ExportSheet() override;

    std::optional<QUrl> shareFileURL() const { return m_shareFileURL; }
    bool showActivitySheet() const { return m_showActivitySheet; }
    bool isExportingDocx() const { return m_isExportingDocx; }
    std::optional<QString> exportError() const { return m_exportError; }
    ShareActivityView &activity() const { return *m_activity; }

    // The "OK" of the "Export Failed" alert.
    void acknowledgeError();

    // The alert text for a failed Word export: an API error's own text, otherwise the error's text
    // after "Couldn’t export Word file. ".
    static QString wordExportError(std::exception_ptr error);

Q_SIGNALS:
    void dismissRequested();
    void stateChanged();

protected:
    explicit ExportSheet(QWidget *parent);

    // One row of the sheet's list; a null subtitle shows the title alone.
    struct Row
    {
        const char *section;
        const char *symbol;
        const char *title;
        const char *subtitle;
        std::function<void()> action;
    };
    // Lays the sheet out: a navigation bar (Cancel and the title), a header of a bold line over a
    // secondary line (two lines each at most), a divider, then the rows under their section headings.
    void buildLayout(const QString &navigationTitle, const QString &headerTitle, const QString &headerDetail,
                     const QList<Row> &rows, bool chevrons);

    // Keeps the file as the latest export and shows the share dialog for it 0.1 s later.
    void handOff(const QString &path);
    void setExportError(const std::optional<QString> &error);
    // The progress card over the sheet, with what is being made; it takes every click meanwhile.
    void showProgress(const QString &text);
    void hideProgress();
    // Asks the backend for the Word document and hands it off under that file name.
    QCoro::Task<> exportWordDocument(QString title, QString text, std::optional<QList<TranscriptSegment>> segments,
                                     QString fileName);

    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void showErrorAlert();

    ShareActivityView *m_activity;
    std::optional<QUrl> m_shareFileURL;
    bool m_showActivitySheet = false;
    bool m_isExportingDocx = false;
    std::optional<QString> m_exportError;
    QWidget *m_overlay = nullptr;
    QLabel *m_progressText = nullptr;
    QPointer<QWidget> m_alert;
};

} // namespace ombrin
