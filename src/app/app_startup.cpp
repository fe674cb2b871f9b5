#include "app/app_startup.h"

#include "aihub/favorites_store.h"
#include "audio/recording_view_model.h"
#include "backend/analytics_service.h"
#include "backend/api_client.h"
#include "pipeline/notes_pipeline.h"
#include "pipeline/processing_coordinator.h"
#include "pipeline/ready_notification.h"
#include "pipeline/review_coordinator.h"
#include "pipeline/startup_recovery.h"
#include "platform/clock.h"
#include "platform/notifier.h"
#include "platform/paths.h"
#include "platform/store_container.h"
#include "platform/store_error.h"
#include "platform/url_router.h"
#include "store/migration_service.h"
#include "store/note_search_index.h"
#include "store/notes_schema.h"
#include "store/notes_view_model.h"
#include "store/sync_service.h"
#include "ui/language_manager.h"
#include "ui/theme_manager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QPointer>

#include <QCoro/QCoroTask>

namespace ombrin {

namespace {

// A store written by a newer version is not damaged: that version still reads it, so it is never
// moved aside.
bool isDamaged(const StoreError &error)
{
    return error.kind() == StoreError::Kind::NotADatabase;
}

// False only for a non-empty file that does not start like an SQLite database.
bool hasDatabaseHeader(const QString &path)
{
    QFile file(path);
    if (!file.exists() || file.size() == 0)
        return true;
    if (!file.open(QIODevice::ReadOnly))
        return true; // Not ours to judge: the open below reports it.
    const QByteArray header = file.read(16);
    return header == QByteArray("SQLite format 3", 16);
}

QCoro::Task<> launchTask(QPointer<NotesPipeline> pipeline)
{
    try {
        co_await APIClient::shared().ensureUserID();
    } catch (...) {
        // Offline at launch: polling resumes all the same.
    }
    if (pipeline)
        pipeline->resumePendingImports();
}

// Hands the first paint of the widget it watches to its function.
class FirstPaintHook : public QObject
{
public:
    FirstPaintHook(QWidget &widget, QObject *context, std::function<void()> fn)
        : QObject(&widget), m_context(context), m_fn(std::move(fn))
    {
        widget.installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && m_fn) {
            const std::function<void()> fn = std::move(m_fn);
            m_fn = nullptr;
            watched->removeEventFilter(this);
            deleteLater();
            if (m_context)
                fn();
        }
        return false;
    }

private:
    QPointer<QObject> m_context;
    std::function<void()> m_fn;
};

} // namespace

void afterFirstPaint(QWidget &widget, QObject *context, std::function<void()> fn)
{
    new FirstPaintHook(widget, context, std::move(fn));
}

QStringList AppStartup::quarantineCorruptStore(const QString &dir, qint64 stamp)
{
    QStringList kept;
    for (const char *name : {"default.store", "default.store-wal", "default.store-shm"}) {
        const QString from = dir + QLatin1Char('/') + QLatin1String(name);
        if (!QFileInfo::exists(from))
            continue;
        const QString to = from + QStringLiteral(".corrupt-") + QString::number(stamp);
        if (QFileInfo::exists(to) || !QFile::rename(from, to))
            qWarning("Startup: could not move %s aside", name);
        else
            kept.append(QFileInfo(to).fileName());
    }
    return kept;
}

StoreOpening AppStartup::openStore(const QString &path)
{
    StoreOpening opening;
    try {
        // SQLite may drop a companion file of a damaged store while it fails on it, so a file that is
        // plainly no database is set aside before SQLite opens it.
        if (!hasDatabaseHeader(path))
            throw StoreError(StoreError::Kind::NotADatabase, 26, QStringLiteral("file is not a database"));
        opening.container = NotesSchema::open(path);
        return opening;
    } catch (const StoreError &first) {
        qWarning("SwiftData persistent store failed: %s", qPrintable(first.description()));
        if (isDamaged(first)) {
            const QStringList kept =
                quarantineCorruptStore(QFileInfo(path).absolutePath(), qint64(Clock::shared().secondsSince1970()));
            try {
                opening.container = NotesSchema::open(path);
                opening.warning = QString::fromUtf8(resetWarning).arg(kept.join(QStringLiteral(", ")));
                return opening;
            } catch (const StoreError &) {
                // Only the first failure is reported.
            }
        }
        // A busy, locked, forbidden or newer store is someone else's or the system's: it stays untouched.
        try {
            opening.container = NotesSchema::openInMemory();
            opening.warning = QString::fromUtf8(first.kind() == StoreError::Kind::NewerSchema ? newerVersionWarning
                                                                                               : unavailableWarning);
            return opening;
        } catch (const StoreError &) {
            qFatal("SwiftData ModelContainer failed even in-memory: %s", qPrintable(first.description()));
        }
    }
    return opening;
}

AppStartup::AppStartup(QObject *parent)
    : QObject(parent)
{
    // The language is in force before any text is looked up.
    LanguageManager::shared().applyBundleOverride();
    QLocale::setDefault(LanguageManager::shared().locale());

    // Folders and files an earlier version made with the umask's modes are tightened before use.
    // Paths creates the store's folder on demand; a failure shows as an open failure below.
    Paths::protectPrivateData();
    m_opening = openStore(StoreContainer::defaultStorePath());
    StoreContext &context = m_opening.container->mainContext();
    MigrationService::migrateNotes(context);
    MigrationService::migrateFolderIDs(context);
    MigrationService::migrateFolders(context);

    m_recording = std::make_unique<RecordingViewModel>(nullptr, RecordingViewModel::SetUp::WhenAsked);
    m_theme = std::make_unique<ThemeManager>();
    m_favorites = std::make_unique<FavoritesStore>();
    m_notes = new NotesViewModel(context, this);
    m_pipeline = new NotesPipeline(*m_notes);
    m_services.reset(new AppServices{*m_notes, *m_pipeline, *m_recording, ReviewCoordinator::shared(),
                                     ProcessingCoordinator::shared(), *m_theme, *m_favorites});
    Notifier::shared().setDelegate(&ProcessingNotificationDelegate::shared());
}

AppStartup::~AppStartup()
{
    NoteSearchIndex::releaseSlices();
    Notifier::shared().setDelegate(nullptr);
    m_services.reset();
    // The view model (and its pipeline) go before the store they read.
    delete m_notes;
    m_notes = nullptr;
    m_recording.reset();
}

void AppStartup::runLaunchTask(QWidget &window)
{
    // The search index's slices wait for the window's paint too: with a large store, the load's
    // slices would otherwise run before it.
    NoteSearchIndex::holdSlices();
    // The audio stack and the keychain take longer to load than the window: they wait for its paint.
    afterFirstPaint(window, this, [this] {
        NoteSearchIndex::releaseSlices();
        Clock::shared().singleShot(std::chrono::milliseconds(0), this, [this] {
            m_recording->setUp();
            launchTask(QPointer<NotesPipeline>(m_pipeline));
        });
    });
    // What a quit or a crash left half-done is put right before anything records or imports, and only
    // under the instance lock: without it, the files may belong to a run that is still ending.
    if (m_notes && !UrlRouter::shared().isPrimary()) {
        qWarning("Startup: not holding the instance lock; recordings and notes left half-done wait for a start "
                 "that holds it");
    } else if (m_notes) {
        StartupRecovery::failInterruptedNotes(*m_notes);
        StartupRecovery::recoverCutRecordings(*m_notes);
    }
}

void AppStartup::watchActivation()
{
    if (!m_activation) {
        m_activation = new ActivationWatcher(ActivationWatcher::standardActions(*m_pipeline), this);
        m_activation->watchApplication();
    }
}

ActivationWatcher::Actions ActivationWatcher::standardActions(NotesPipeline &pipeline)
{
    QPointer<NotesPipeline> guard(&pipeline);
    return {
        [] { AnalyticsService::shared().trackAppOpened(); },
        [guard] {
            if (guard)
                guard->resumePendingImports();
        },
        [](double seconds) { SyncService::shared().scheduleSync(seconds); },
    };
}

ActivationWatcher::ActivationWatcher(Actions actions, QObject *parent)
    : QObject(parent)
    , m_actions(std::move(actions))
{
}

void ActivationWatcher::watchApplication()
{
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &ActivationWatcher::applicationStateChanged);
}

void ActivationWatcher::applicationStateChanged(Qt::ApplicationState state)
{
    const bool first = !m_seenFirstState;
    m_seenFirstState = true;
    if (state != Qt::ApplicationActive || first)
        return;
    m_actions.trackAppOpened();
    m_actions.resumePendingImports();
    m_actions.scheduleSync(1.0);
}

} // namespace ombrin
