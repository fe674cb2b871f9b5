/*
 * Keeps the record of what must be synchronised in the preferences and runs at most one installed
 * pass at a time. A mark made while sync is on is written to a stored id list or tombstone map and
 * then restarts a delay timer, whose timeout calls performSync(). While a pass runs, new marks are
 * also remembered in memory, so that they survive its cleanup and lead to a follow-up pass. The
 * timer, the running flag and those in-memory marks are the shared state that ties the methods
 * together.
 */
#include "store/sync_service.h"

#include "platform/clock.h"
#include "platform/preferences.h"
#include "platform/uuid_text.h"
#include "store/notes_view_model.h"

#include <chrono>
#include <cmath>

namespace ombrin {

namespace {

const QString enabledKey = QStringLiteral("sync_enabled");
const QString accountKey = QStringLiteral("account_email");
const QString dirtyNotesList = QLatin1String(SyncService::dirtyNotesKey);
const QString dirtyFoldersList = QLatin1String(SyncService::dirtyFoldersKey);
const QString deletedNotesMap = QLatin1String(SyncService::deletedNotesKey);
const QString deletedFoldersMap = QLatin1String(SyncService::deletedFoldersKey);
const QString lastAtKey = QStringLiteral("sync_last_at");

// Returns a reference to the pointer itself, so shared() can fill it and resetShared() can clear
// it.
SyncService *&sharedInstance()
{
    static SyncService *instance = nullptr;
    return instance;
}

Preferences &d()
{
    return Preferences::standard();
}

} // namespace

SyncService &SyncService::shared()
{
    SyncService *&instance = sharedInstance();
    if (!instance)
        instance = new SyncService();
    return *instance;
}

void SyncService::resetShared()
{
    delete sharedInstance();
    sharedInstance() = nullptr;
}

namespace {

// Accepts both number kinds, in seconds since 1970: a double keeps its milliseconds (1.5 becomes
// 1500 ms), an integer counts whole seconds. Another kind of value reads as never synced.
std::optional<QDateTime> storedLastSyncedAt()
{
    const PreferenceValue last = d().value(lastAtKey);
    if (last.kind == PreferenceValue::Kind::Double)
        return QDateTime::fromMSecsSinceEpoch(qint64(std::llround(std::get<double>(last.value) * 1000.0)), Qt::UTC);
    if (last.kind == PreferenceValue::Kind::Integer)
        return QDateTime::fromSecsSinceEpoch(std::get<qint64>(last.value), Qt::UTC);
    return std::nullopt;
}

} // namespace

SyncService::SyncService() : m_lastSyncedAt(storedLastSyncedAt()) {}

void SyncService::reloadStoredState()
{
    cancelPendingSync();
    m_lastSyncedAt = storedLastSyncedAt();
    Q_EMIT lastSyncedAtChanged();
    Q_EMIT changed();
}

void SyncService::setNotesVM(NotesViewModel *viewModel)
{
    m_notesVM = viewModel;
}

bool SyncService::syncEnabled()
{
    return d().boolValue(enabledKey).value_or(false);
}

bool SyncService::signedIn()
{
    return d().string(accountKey).has_value();
}

QSet<QString> SyncService::readIdSet(const QString &key)
{
    const QStringList list = d().stringList(key).value_or(QStringList());
    return QSet<QString>(list.cbegin(), list.cend());
}

void SyncService::writeIdSet(const QString &key, const QSet<QString> &ids)
{
    d().setStringList(key, QStringList(ids.cbegin(), ids.cend()));
}

// One unusable value discards the whole map, not just its entry, so callers get either every
// stored tombstone or none.
QHash<QString, qint64> SyncService::readTombstones(const QString &key)
{
    QHash<QString, qint64> result;
    const auto map = d().dictionary(key);
    if (!map)
        return result;
    for (auto it = map->cbegin(); it != map->cend(); ++it) {
        const QVariant &v = it.value();
        switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            result.insert(it.key(), v.toLongLong());
            break;
        case QMetaType::Double: {
            // JSON does not tell 5 from 5.0; a whole number still counts as an integer.
            const double x = v.toDouble();
            // 5.0 passes and is stored as 5; 5.5 or an infinity empties the result.
            if (!std::isfinite(x) || std::trunc(x) != x)
                return {};
            result.insert(it.key(), qint64(x));
            break;
        }
        default:
            return {};
        }
    }
    return result;
}

void SyncService::enableSync()
{
    if (!signedIn() || !m_notesVM)
        return;
    // The switch must be stored before scheduleSync() below, which does nothing while sync reads
    // as off.
    d().setBool(enabledKey, true);
    Q_EMIT changed();
    // Starts from the marks already stored, so ids waiting from earlier stay in the list; the set
    // absorbs duplicates.
    QSet<QString> notes = readIdSet(dirtyNotesList);
    for (const NoteRow &note : m_notesVM->listModel()->rows())
        notes.insert(uuidText(note.id));
    writeIdSet(dirtyNotesList, notes);
    QSet<QString> folders = readIdSet(dirtyFoldersList);
    for (const LegacyFolder &folder : m_notesVM->folders())
        folders.insert(uuidText(folder.id));
    writeIdSet(dirtyFoldersList, folders);
    scheduleSync(0.3);
}

void SyncService::scheduleSync(double seconds)
{
    if (!syncEnabled() || !signedIn())
        return;
    // Each request replaces the waiting one, so a burst of edits 3 s apart or less keeps pushing
    // the pass back until the edits pause.
    cancelPendingSync();
    ClockTimer *timer = Clock::shared().createTimer(this);
    timer->setSingleShot(true);
    connect(timer, &ClockTimer::timeout, this, [this, timer] {
        // The timer is still emitting here, so it is deleted later, from the event loop. The
        // comparison clears m_pending only if it still refers to this timer and not to a newer
        // one.
        timer->deleteLater();
        if (m_pending == timer)
            m_pending = nullptr;
        performSync();
    });
    m_pending = timer;
    // 0.3 becomes 300 ms; zero, negative and non-finite delays become 0, which keeps llround
    // within defined input.
    const double ms = std::isfinite(seconds) && seconds > 0 ? seconds * 1000.0 : 0.0;
    timer->start(std::chrono::milliseconds(qint64(std::llround(ms))));
}

void SyncService::cancelPendingSync()
{
    if (m_pending) {
        m_pending->stop();
        m_pending->deleteLater();
        m_pending = nullptr;
    }
}

bool SyncService::hasPendingSync() const
{
    return m_pending && m_pending->isActive();
}

void SyncService::markDirty(const QString &listKey, const QList<QUuid> &marked)
{
    if (!syncEnabled() || marked.isEmpty())
        return;
    QSet<QString> ids = readIdSet(listKey);
    for (const QUuid &id : marked) {
        ids.insert(uuidText(id));
        // The pass may already have read the stored list, so an id marked now is noted separately;
        // otherwise clearing the pushed ids could drop this newer change.
        if (m_isSyncing)
            m_marksDuringPass[listKey].insert(uuidText(id));
    }
    writeIdSet(listKey, ids);
    scheduleSync(3.0);
}

// Moves an id from the dirty list to the tombstone map, so that a deleted item is no longer queued
// as a change. The map is rebuilt because the preferences take a QVariantMap.
void SyncService::markDeleted(const QString &listKey, const QString &mapKey, const QUuid &id)
{
    if (!syncEnabled())
        return;
    const QString text = uuidText(id);
    Preferences::Batch batch(d());
    QSet<QString> ids = readIdSet(listKey);
    ids.remove(text);
    writeIdSet(listKey, ids);
    const QHash<QString, qint64> tombstones = readTombstones(mapKey);
    QVariantMap map;
    for (auto it = tombstones.cbegin(); it != tombstones.cend(); ++it)
        map.insert(it.key(), it.value());
    // Deletion time in whole milliseconds, rounded down: 12.3456 s is stored as 12345. Deleting
    // the same id again overwrites its earlier time.
    map.insert(text, qint64(std::trunc(Clock::shared().secondsSince1970() * 1000.0)));
    d().setDictionary(mapKey, map);
    // Recorded under the map's key, not the dirty list's, since the tombstone is what the pass
    // must keep.
    if (m_isSyncing)
        m_marksDuringPass[mapKey].insert(text);
    scheduleSync(3.0);
}

void SyncService::markNoteDirty(const QUuid &id)
{
    markDirty(dirtyNotesList, {id});
}

void SyncService::markNotesDirty(const QList<QUuid> &ids)
{
    markDirty(dirtyNotesList, ids);
}

void SyncService::markNoteDeleted(const QUuid &id)
{
    markDeleted(dirtyNotesList, deletedNotesMap, id);
}

void SyncService::markFolderDirty(const QUuid &id)
{
    markDirty(dirtyFoldersList, {id});
}

void SyncService::markFolderDeleted(const QUuid &id)
{
    markDeleted(dirtyFoldersList, deletedFoldersMap, id);
}

QCoro::Task<> SyncService::performSync()
{
    if (!syncEnabled() || !signedIn() || !m_notesVM || m_isSyncing)
        co_return;
    if (!m_pass)
        co_return;
    // The service can be destroyed while the pass is suspended, for example by resetShared(); the
    // guarded pointer then turns null and no member is touched after the wait.
    QPointer<SyncService> self(this);
    // Set before the first suspension, so a second call made while the pass waits stops at the
    // guard above.
    m_isSyncing = true;
    // Marks from before this point are already in the stored lists, which the pass has yet to
    // read; only later ones need remembering.
    m_marksDuringPass.clear();
    Q_EMIT isSyncingChanged();
    try {
        co_await m_pass(*this);
    } catch (...) {
        // The pass reports its own failures; nothing escapes to a timer or a button.
    }
    if (!self)
        co_return;
    m_isSyncing = false;
    Q_EMIT isSyncingChanged();
    // A change made during the pass asked for a pass that may have found this one running and been
    // dropped; its marks are still stored, so one more pass takes them unless a request already waits.
    if (!m_marksDuringPass.isEmpty() && !hasPendingSync())
        scheduleSync(followUpDelay);
}

void SyncService::setLastSyncedAt(const QDateTime &when)
{
    m_lastSyncedAt = when;
    // Stored as seconds with a fraction, the form storedLastSyncedAt() reads back: 1500 ms is
    // written as 1.5.
    d().setDouble(lastAtKey, when.toMSecsSinceEpoch() / 1000.0);
    Q_EMIT lastSyncedAtChanged();
}

} // namespace ombrin
