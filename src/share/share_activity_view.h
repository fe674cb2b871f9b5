#pragma once

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariant>
#include <functional>

#include <QDialog>
class QWidget;

namespace ombrin {

// The desktop share sheet: a "Share" dialog over the items (file URLs and texts) with Save As…,
// Open With Default App and Copy. When the dialog closes, every file item inside the private export
// folder is removed, at once or, when an application was opened on it or it was copied, at program
// exit (one still being saved goes once its copy ends); files anywhere else are never touched.
// Then isPresented turns false. Save As copies on a worker thread; a failed save or open is shown
// in an alert.
class ShareActivityView : public QObject
{
    Q_OBJECT
public:
    // The dialog is window-modal over host.
    explicit ShareActivityView(QWidget *host);
    ~ShareActivityView() override;

    void setItems(const QVariantList &items) { m_items = items; }
    QVariantList items() const { return m_items; }

    bool isPresented() const { return m_presented; }
    // True shows the dialog unless one is already shown; false from outside closes nothing.
    void setPresented(bool presented);

    QDialog *dialog() const { return m_dialog; }

    // Where Save As… writes (empty: cancelled) and how a file is opened; replaceable for tests.
    using SaveLocationChooser = std::function<QString(QWidget *parent, const QString &suggestedName)>;
    using Opener = std::function<bool(const QUrl &url)>;
    static void setSaveLocationChooser(SaveLocationChooser chooser);
    static void setOpener(Opener opener);

    // Removes the file when it lies directly in the private export folder; true when it did.
    static bool removeExportFile(const QString &path);
    // Files kept for an application that was opened on them, removed at program exit.
    static QStringList filesKeptUntilExit();
    static void removeKeptFiles();

    // Copies source over target through a temporary file beside it that is renamed over the target
    // only once complete, so a failed copy leaves an existing target as it was. Empty on success,
    // else the reason. Any thread.
    static QString copyOver(const QString &source, const QString &target);

    // The dialog's actions, also used by tests.
    void saveAs();
    void openWithDefaultApp();
    void copyToClipboard();

Q_SIGNALS:
    void isPresentedChanged(bool presented);
    // A copy that Save As started has ended; error is empty on success.
    void saveFinished(const QString &target, const QString &error);

private:
    void present();
    void cleanUp(const QVariantList &items, const QStringList &opened);
    QStringList filePaths() const;
    void startCopy(const QString &source, const QString &target);
    void showFailure(const QString &title, const QString &message);

    QPointer<QWidget> m_host;
    QVariantList m_items;
    bool m_presented = false;
    QPointer<QDialog> m_dialog;
    QStringList m_opened;
    // Sources of copies under way (once per copy), and those the closed dialog let go meanwhile.
    QStringList m_saving;
    QStringList m_removeAfterSaving;
};

} // namespace ombrin
