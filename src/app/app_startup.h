#pragma once

#include "app/app_services.h"
#include "platform/shown_text.h"

#include <QObject>
#include <QWidget>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace ombrin {

class FavoritesStore;
class NotesPipeline;
class NotesViewModel;
class RecordingViewModel;
class StoreContainer;
class ThemeManager;

// Answers the window becoming active again: "app_opened", import polling, one sync pass after 1 s.
// The state the application starts in is not an activation.
class ActivationWatcher : public QObject
{
    Q_OBJECT
public:
    struct Actions
    {
        std::function<void()> trackAppOpened;
        std::function<void()> resumePendingImports;
        std::function<void(double)> scheduleSync;
    };
    // The program's actions: the shared analytics and sync services and the pipeline's resumption.
    static Actions standardActions(NotesPipeline &pipeline);

    explicit ActivationWatcher(Actions actions, QObject *parent = nullptr);
    // Follows the application's state changes from now on.
    void watchApplication();
    void applicationStateChanged(Qt::ApplicationState state);

private:
    Actions m_actions;
    bool m_seenFirstState = false;
};

// Calls fn once when widget is first painted, just before its paint event is handled, unless context is
// gone by then.
void afterFirstPaint(QWidget &widget, QObject *context, std::function<void()> fn);

// How the store opened at start-up.
struct StoreOpening
{
    std::unique_ptr<StoreContainer> container;
    // None when the store opened at the first attempt; otherwise the text of the "Storage Problem" alert.
    std::optional<QString> warning;
};

// The program's start-up and the objects every screen shares: the language override, the store
// (with recovery), the migrations, the notes view model and its pipeline, the recording view model,
// the theme, the notification delegate; then the launch task and the answers to activation.
class AppStartup : public QObject
{
    Q_OBJECT
public:
    // Names the files kept beside the new store, as the alert about reset preferences does.
    static constexpr const char *resetWarning = message::storeReset;
    static constexpr const char *unavailableWarning =
        QT_TRID_NOOP("Storage is unavailable — notes won’t be saved this session.");
    static constexpr const char *newerVersionWarning =
        QT_TRID_NOOP("Your notes database was written by a newer version of Ombrin and was left as it is. Open it with "
                     "that version — notes won’t be saved this session.");

    // Opens the store at path. A damaged store (not a database) is moved aside with its companions
    // and opened anew; a store that stays unusable, or one that is busy, locked, not permitted or
    // written by a newer version (never treated as damaged, never changed), gives an in-memory store
    // for this run. Ends the program when even that fails.
    static StoreOpening openStore(const QString &path);
    // Moves "default.store", "-wal" and "-shm" in dir to "<name>.corrupt-<stamp>"; missing files are
    // skipped and a failed move does not stop the others. Nothing is deleted. Returns the names moved to.
    static QStringList quarantineCorruptStore(const QString &dir, qint64 stamp);

    // Runs the steps before the first window: language, store, migrations, shared objects,
    // notification delegate.
    explicit AppStartup(QObject *parent = nullptr);
    ~AppStartup() override;

    AppServices &services() { return *m_services; }
    StoreContainer &container() { return *m_opening.container; }
    std::optional<QString> storeWarning() const { return m_opening.warning; }

    // Puts right what a quit or a crash left half-done, at once, when this process holds the instance
    // lock (UrlRouter::shared()); after the window's first paint, lets
    // the search index build, asks for the microphone and registers the device, then (whatever its
    // outcome) resumes import polling.
    void runLaunchTask(QWidget &window);
    // Answers every later change of the application's state to active.
    void watchActivation();

private:
    StoreOpening m_opening;
    std::unique_ptr<RecordingViewModel> m_recording;
    std::unique_ptr<ThemeManager> m_theme;
    std::unique_ptr<FavoritesStore> m_favorites;
    NotesViewModel *m_notes = nullptr;
    NotesPipeline *m_pipeline = nullptr;
    std::unique_ptr<AppServices> m_services;
    ActivationWatcher *m_activation = nullptr;
};

} // namespace ombrin
