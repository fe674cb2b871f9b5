#pragma once

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QUuid>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

namespace ombrin {

class ClockTimer;
class NotesViewModel;

// Decides whether and when notes and folders are synchronised, and keeps the change marks (ids
// changed or deleted since they were last pushed) in the standard preferences. The pass itself is
// installed by the account code with installSyncPass; until then performSync stops after its guards.
class SyncService : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isSyncing READ isSyncing NOTIFY isSyncingChanged)
    Q_PROPERTY(QDateTime lastSyncedAt READ lastSyncedAtOrInvalid NOTIFY lastSyncedAtChanged)
public:
    static SyncService &shared();
    // Forgets the shared instance (tests); the next shared() re-reads the preferences.
    static void resetShared();

    bool isSyncing() const { return m_isSyncing; }
    std::optional<QDateTime> lastSyncedAt() const { return m_lastSyncedAt; }

    // The notes view model whose store the passes use; held weakly.
    NotesViewModel *notesVM() const { return m_notesVM.data(); }
    void setNotesVM(NotesViewModel *viewModel);

    // Switches sync on (only while signed in and once the notes view model exists) and marks every
    // local note and folder.
    void enableSync();
    // One pass after the delay, replacing any waiting request; ignored unless sync is on and an account
    // is signed in.
    void scheduleSync(double seconds);
    // Stops a waiting pass (sync switched off); a running pass goes on.
    void cancelPendingSync();
    // After the standard preferences were wiped: drops a waiting pass and reads the time of the last
    // pass again, telling observers.
    void reloadStoredState();
    bool hasPendingSync() const;

    void markNoteDirty(const QUuid &id);
    // Many notes in one write.
    void markNotesDirty(const QList<QUuid> &ids);
    void markNoteDeleted(const QUuid &id);
    void markFolderDirty(const QUuid &id);
    void markFolderDeleted(const QUuid &id);

    // Runs one pass now if its guards allow: sync on, signed in, the notes view model alive and no
    // other pass running. A pass during which something was marked is followed by another after
    // followUpDelay seconds, unless a pass is already waiting.
    QCoro::Task<> performSync();
    static constexpr double followUpDelay = 1.0;

    // The pass body, run by performSync with isSyncing true around it.
    using SyncPass = std::function<QCoro::Task<>(SyncService &)>;
    void installSyncPass(SyncPass pass) { m_pass = std::move(pass); }
    // Called by the pass when it completes: publishes and stores the time.
    void setLastSyncedAt(const QDateTime &when);

    // Reading rules shared with the pass: an id set (absent or not a text list: empty) and a tombstone
    // map (absent, or any value not an integer: empty).
    static QSet<QString> readIdSet(const QString &key);
    static void writeIdSet(const QString &key, const QSet<QString> &ids);
    static QHash<QString, qint64> readTombstones(const QString &key);

    static bool syncEnabled();
    static bool signedIn();

    // The stored keys the pass reads and clears.
    static constexpr const char *dirtyNotesKey = "sync_dirty_notes";
    static constexpr const char *dirtyFoldersKey = "sync_dirty_folders";
    static constexpr const char *deletedNotesKey = "sync_deleted_notes";
    static constexpr const char *deletedFoldersKey = "sync_deleted_folders";

    // Ids marked under the key (a dirty list or a tombstone map) since the running pass began; the
    // pass keeps these marks when it clears what it pushed, so a change made meanwhile is not lost.
    QSet<QString> marksDuringPass(const char *key) const { return m_marksDuringPass.value(QLatin1String(key)); }

Q_SIGNALS:
    void isSyncingChanged();
    void lastSyncedAtChanged();
    // Something observers show changed (the switch).
    void changed();

private:
    SyncService();
    QDateTime lastSyncedAtOrInvalid() const { return m_lastSyncedAt.value_or(QDateTime()); }
    void markDirty(const QString &listKey, const QList<QUuid> &ids);
    void markDeleted(const QString &listKey, const QString &mapKey, const QUuid &id);

    bool m_isSyncing = false;
    std::optional<QDateTime> m_lastSyncedAt;
    QPointer<NotesViewModel> m_notesVM;
    QPointer<ClockTimer> m_pending;
    SyncPass m_pass;
    QHash<QString, QSet<QString>> m_marksDuringPass;
};

} // namespace ombrin
