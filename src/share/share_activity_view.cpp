/*
 * Shows a share dialog for a list of items and decides, once it ends, when each exported file may
 * be deleted. setPresented opens the dialog; its buttons act on the current items, with opened or
 * copied paths noted in m_opened and running saves in m_saving. The dialog's finished signal leads
 * to cleanUp, which deletes a file, defers it to the end of its copies, or puts it on a
 * process-wide list emptied at quit. Copies run on a worker thread, but their results are handled
 * on the view's own thread, so the lists need no lock.
 */
#include "share/share_activity_view.h"

#include "platform/paths.h"
#include "ui/app_fonts.h"
#include "ui/language_manager.h"
#include "ui/presentation.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace ombrin {

namespace {

// The one chooser that all views share, built on first use with the file dialog as default. It is
// returned by reference so that setSaveLocationChooser can assign over it.
ShareActivityView::SaveLocationChooser &chooser()
{
    static ShareActivityView::SaveLocationChooser c = [](QWidget *parent, const QString &suggested) {
        return QFileDialog::getSaveFileName(parent, localized("Save As…"), QDir::home().filePath(suggested));
    };
    return c;
}

ShareActivityView::Opener &opener()
{
    static ShareActivityView::Opener o = [](const QUrl &url) { return QDesktopServices::openUrl(url); };
    return o;
}

QStringList &keptFiles()
{
    static QStringList files;
    return files;
}

void keepUntilExit(const QString &path)
{
    static bool hooked = false;
    // The quit hook is connected once, at the first kept file, and only if an application object
    // exists; otherwise the path is still listed and the next call tries again.
    if (!hooked && qApp) {
        hooked = true;
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [] { ShareActivityView::removeKeptFiles(); });
    }
    if (!keptFiles().contains(path))
        keptFiles().append(path);
}

} // namespace

ShareActivityView::ShareActivityView(QWidget *host) : QObject(host), m_host(host) {}

ShareActivityView::~ShareActivityView()
{
    // Closing a visible dialog emits finished, so cleanUp still runs here while the members exist.
    if (m_dialog)
        m_dialog->close();
}

void ShareActivityView::setSaveLocationChooser(SaveLocationChooser c) { chooser() = std::move(c); }

void ShareActivityView::setOpener(Opener o) { opener() = std::move(o); }

bool ShareActivityView::removeExportFile(const QString &path)
{
    const QFileInfo info(path);
    const QString folder = QDir(Paths::temporaryExportDir()).canonicalPath();
    // canonicalPath is empty for a folder that does not exist, and two empty results would compare
    // equal, hence the first test. Links and ".." in the folder paths are resolved on both sides,
    // and a file in a subfolder is refused because its own folder must match exactly.
    if (folder.isEmpty() || !info.exists() || info.absoluteDir().canonicalPath() != folder)
        return false;
    return QFile::remove(info.absoluteFilePath());
}

QStringList ShareActivityView::filesKeptUntilExit() { return keptFiles(); }

void ShareActivityView::removeKeptFiles()
{
    for (const QString &path : std::as_const(keptFiles()))
        removeExportFile(path);
    keptFiles().clear();
}

void ShareActivityView::setPresented(bool presented)
{
    if (presented == m_presented) {
        if (presented && !m_dialog)
            present();
        return;
    }
    m_presented = presented;
    // A false from outside leaves the dialog up, so a later true finds it and opens no second one.
    if (presented && !m_dialog)
        present();
    Q_EMIT isPresentedChanged(m_presented);
}

QStringList ShareActivityView::filePaths() const
{
    QStringList paths;
    for (const QVariant &item : m_items)
        if (item.userType() == QMetaType::QUrl && item.toUrl().isLocalFile())
            paths << item.toUrl().toLocalFile();
    return paths;
}

void ShareActivityView::present()
{
    auto *dialog = new QDialog(m_host);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setWindowTitle(localized("Share"));
    dialog->setObjectName(QStringLiteral("shareDialog"));
    auto *column = new QVBoxLayout(dialog);
    column->setContentsMargins(20, 20, 20, 16);
    column->setSpacing(12);
    auto *title = new QLabel(localized("Share"), dialog);
    title->setFont(AppFonts::system(TextStyle::Headline));
    column->addWidget(title);
    QStringList names;
    for (const QVariant &item : std::as_const(m_items))
        names << (item.userType() == QMetaType::QUrl ? item.toUrl().fileName() : item.toString().left(80));
    auto *list = new QLabel(names.join(QLatin1Char('\n')), dialog);
    // Plain text keeps markup in a file name or text item from being rendered.
    list->setTextFormat(Qt::PlainText);
    list->setWordWrap(true);
    column->addWidget(list);
    auto *buttons = new QHBoxLayout;
    auto *save = new QPushButton(localized("Save As…"), dialog);
    save->setObjectName(QStringLiteral("saveAs"));
    save->setEnabled(!filePaths().isEmpty());
    auto *open = new QPushButton(localized("Open With Default App"), dialog);
    open->setObjectName(QStringLiteral("open"));
    open->setEnabled(!filePaths().isEmpty());
    auto *copy = new QPushButton(localized("Copy"), dialog);
    copy->setObjectName(QStringLiteral("copy"));
    auto *done = new QPushButton(localized("Done"), dialog);
    done->setObjectName(QStringLiteral("done"));
    done->setDefault(true);
    buttons->addWidget(save);
    buttons->addWidget(open);
    buttons->addWidget(copy);
    buttons->addStretch(1);
    buttons->addWidget(done);
    column->addLayout(buttons);
    connect(save, &QPushButton::clicked, this, &ShareActivityView::saveAs);
    connect(open, &QPushButton::clicked, this, &ShareActivityView::openWithDefaultApp);
    connect(copy, &QPushButton::clicked, this, &ShareActivityView::copyToClipboard);
    connect(done, &QPushButton::clicked, dialog, &QDialog::accept);
    m_opened.clear();
    // The clean-up uses the items this dialog was made for, whatever the presenter holds later.
    const QVariantList items = m_items;
    // m_opened is read only when the dialog ends, so it includes what was opened or copied
    // meanwhile.
    connect(dialog, &QDialog::finished, this, [this, items] { cleanUp(items, m_opened); });
    m_dialog = dialog;
    dialog->open();
}

QString ShareActivityView::copyOver(const QString &source, const QString &target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return in.errorString();
    QSaveFile out(target);
    // Never written in place: a copy that breaks off must not have touched the target.
    out.setDirectWriteFallback(false);
    if (!out.open(QIODevice::WriteOnly))
        return out.errorString();
    // Pieces of 1 MiB bound the memory used: a 2.5 MiB file takes reads of 1, 1 and 0.5 MiB, then
    // a read of 0 ends the loop.
    QByteArray chunk(1 << 20, Qt::Uninitialized);
    while (true) {
        const qint64 n = in.read(chunk.data(), chunk.size());
        if (n < 0) {
            const QString error = in.errorString();
            out.cancelWriting();
            return error;
        }
        if (n == 0)
            break;
        if (out.write(chunk.constData(), n) != n) {
            // Taken first, because cancelWriting replaces the error text with its own.
            const QString error = out.errorString();
            out.cancelWriting();
            return error;
        }
    }
    if (!out.commit())
        return out.errorString();
    return {};
}

void ShareActivityView::saveAs()
{
    for (const QString &path : filePaths()) {
        const QString target = chooser()(m_dialog, QFileInfo(path).fileName());
        // A cancelled chooser skips this file alone; the next one is still offered.
        if (target.isEmpty())
            continue;
        if (QFileInfo(target).absoluteFilePath() == QFileInfo(path).absoluteFilePath())
            continue;
        startCopy(path, target);
    }
}

// Recordings run to hundreds of megabytes: the copy runs on a worker, and the dialog stays usable.
void ShareActivityView::startCopy(const QString &source, const QString &target)
{
    // One entry per copy: with two saves of the same file, the first to end leaves one entry, so
    // the source is not deleted under the second.
    m_saving << source;
    auto *watcher = new QFutureWatcher<QString>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, source, target] {
        const QString error = watcher->result();
        watcher->deleteLater();
        m_saving.removeOne(source);
        // removeAll returns more than 0 only if a dialog closed during the copy and let the file
        // go; otherwise the source stays for further actions.
        if (!m_saving.contains(source) && m_removeAfterSaving.removeAll(source) > 0)
            removeExportFile(source);
        if (!error.isEmpty())
            showFailure(localized("Couldn’t Save"),
                        localized("“%1” could not be saved: %2").arg(QFileInfo(target).fileName(), error));
        Q_EMIT saveFinished(target, error);
    });
    // Set after connecting, so a quick finish is not missed. The worker gets its own copies of
    // both paths and calls a static function, so it does not touch this view.
    watcher->setFuture(QtConcurrent::run(&ShareActivityView::copyOver, source, target));
}

void ShareActivityView::showFailure(const QString &title, const QString &message)
{
    // A copy can outlast its dialog, so the alert falls back to the host, and to the log when that
    // is gone too.
    QWidget *over = m_dialog ? static_cast<QWidget *>(m_dialog) : m_host.data();
    if (!over) {
        qWarning().noquote() << title + QStringLiteral(": ") + message;
        return;
    }
    presentAlert(over, title, message);
}

void ShareActivityView::openWithDefaultApp()
{
    QStringList failed;
    for (const QString &path : filePaths()) {
        if (!opener()(QUrl::fromLocalFile(path))) {
            failed << QFileInfo(path).fileName();
            continue;
        }
        if (!m_opened.contains(path))
            m_opened << path;
    }
    // The separator closes and reopens the quotes of the message: a.pdf and b.pdf become “a.pdf”,
    // “b.pdf”.
    if (!failed.isEmpty())
        showFailure(localized("Couldn’t Open"),
                    localized("No application could open “%1”.").arg(failed.join(QStringLiteral("”, “"))));
}

void ShareActivityView::copyToClipboard()
{
    auto *data = new QMimeData;
    QList<QUrl> urls;
    QStringList texts;
    for (const QVariant &item : std::as_const(m_items)) {
        if (item.userType() == QMetaType::QUrl) {
            urls << item.toUrl();
        } else {
            texts << item.toString();
        }
    }
    data->setUrls(urls);
    // A pasted file must still be there after the dialog closes.
    for (const QString &path : filePaths())
        if (!m_opened.contains(path))
            m_opened << path;
    // Without text items, the local paths serve as the text for programs that paste no URLs; a
    // single text item is enough to leave the paths out.
    if (texts.isEmpty())
        for (const QUrl &url : std::as_const(urls))
            texts << url.toLocalFile();
    data->setText(texts.join(QLatin1Char('\n')));
    QGuiApplication::clipboard()->setMimeData(data);
}

void ShareActivityView::cleanUp(const QVariantList &items, const QStringList &opened)
{
    for (const QVariant &item : items) {
        if (item.userType() != QMetaType::QUrl || !item.toUrl().isLocalFile())
            continue;
        const QString path = item.toUrl().toLocalFile();
        // Tested before m_saving: a file both opened and still being saved is kept until quit, and
        // this close does not queue it for deletion after the copy.
        if (opened.contains(path)) {
            keepUntilExit(path);
        } else if (m_saving.contains(path)) {
            // Still being read by a copy: it goes when that ends, or at exit should this view go first.
            m_removeAfterSaving << path;
            keepUntilExit(path);
        } else {
            removeExportFile(path);
        }
    }
    // The dialog and the flag are reset before the signal, so a handler that sets presented to
    // true again gets a new dialog. If presented was already turned false from outside, nothing is
    // emitted.
    m_dialog = nullptr;
    if (m_presented) {
        m_presented = false;
        Q_EMIT isPresentedChanged(false);
    }
}

} // namespace ombrin
