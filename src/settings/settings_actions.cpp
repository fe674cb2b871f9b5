/*
 * Carries out sign-out, sync switching and deletion of the user's data, and reports back through
 * two signals. Deletion asks the server first and touches local data only if that call succeeds or
 * is refused as unauthorized; the outcome or the failure text is then kept for the screen to show.
 * Preferences go in a separate, later step, wipePreferences, and a stored flag lets
 * finishUnfinishedReset do that step at the next start if it never ran.
 */
#include "settings/settings_actions.h"

#include "backend/api_client.h"
#include "backend/api_error.h"
#include "backend/failure_text.h"
#include "backend/keychain_store.h"
#include "meetings/google_calendar_service.h"
#include "platform/preferences.h"
#include "store/notes_view_model.h"
#include "store/sync_service.h"
#include "ui/language_manager.h"
#include "ui/theme_manager.h"

namespace ombrin {

SettingsActions::SettingsActions(NotesViewModel &notes, QObject *parent) : QObject(parent), m_notes(&notes) {}

QCoro::Task<> SettingsActions::signOut()
{
    // The object may be destroyed while the request is awaited, so it is checked through this
    // pointer before the signal.
    QPointer<SettingsActions> self(this);
    try {
        co_await APIClient::shared().signOut();
    } catch (...) {
        // The account keys are gone whether or not the new guest registration worked.
    }
    if (self)
        Q_EMIT self->accountChanged();
}

void SettingsActions::setSyncEnabled(bool on)
{
    SyncService &sync = SyncService::shared();
    if (on) {
        sync.enableSync();
    } else {
        // Stored before the signal, so listeners that read the preference on changed() already
        // find it off.
        Preferences::standard().setBool(QStringLiteral("sync_enabled"), false);
        Q_EMIT sync.changed();
        sync.cancelPendingSync();
    }
    Q_EMIT accountChanged();
}

QCoro::Task<> SettingsActions::syncNow()
{
    // No member is used after the wait, so no guard is needed; an exception from the pass reaches
    // whoever awaits this task.
    co_await SyncService::shared().performSync();
}

QCoro::Task<> SettingsActions::deleteEverything()
{
    QPointer<SettingsActions> self(this);
    // The deletion runs to its end even when the screen that started it is gone.
    QPointer<NotesViewModel> notes = m_notes;
    m_isDeleting = true;
    Q_EMIT deleteStateChanged();
    // Read before the request, so it tells what the device held going in. If the server then
    // answers Unauthorized, true gives ServerUnconfirmed and false gives NoServerSession.
    const bool hadToken = KeychainStore::load(QString::fromLatin1(KeychainStore::authTokenAccount)).has_value();
    std::optional<Deleted> outcome;
    std::optional<QString> failure;
    try {
        co_await APIClient::shared().deleteAccount();
        outcome = Deleted::Everywhere;
    } catch (const APIError &e) {
        if (e.kind() == APIError::Kind::Unauthorized)
            outcome = hadToken ? Deleted::ServerUnconfirmed : Deleted::NoServerSession;
        else
            failure = deleteFailureText(e.description());
    } catch (...) {
        // The exception has no name in this handler, so it is fetched with
        // std::current_exception(), which works only while it is being handled.
        failure = deleteFailureText(failureText(std::current_exception(), QStringLiteral(QT_TRID_NOOP("Unknown error"))));
    }
    // Any other error, such as a lost connection, leaves outcome empty and skips this block, so
    // token, calendar and notes stay for another try.
    if (outcome) {
        KeychainStore::remove(QString::fromLatin1(KeychainStore::authTokenAccount));
        // The person asked for all of it to go, the calendar connection included.
        GoogleCalendarService::shared().disconnect();
        // A view model that is already gone counts as a failed wipe, since nothing has then
        // deleted the notes.
        if (notes && notes->deleteAllLocalData()) {
            // Were the program to quit while the result shows, the next start finishes the wipe.
            Preferences::standard().setBool(QString::fromLatin1(pendingResetKey), true);
        } else {
            // The notes are still here: a failure, saying what the server did, and the preferences stay.
            failure = localWipeFailureText(*outcome);
            outcome.reset();
        }
    }
    // The deletion itself is finished by now; only the members and the signal need the object
    // alive.
    if (!self)
        co_return;
    // Exactly one of the two holds a value here. All three members are set before the single
    // signal, so a listener never sees a half-updated result.
    m_deleted = outcome;
    m_deleteError = failure;
    m_isDeleting = false;
    Q_EMIT deleteStateChanged();
}

void SettingsActions::clearDeleteError()
{
    m_deleteError.reset();
    Q_EMIT deleteStateChanged();
}

void SettingsActions::clearDeleted()
{
    m_deleted.reset();
    Q_EMIT deleteStateChanged();
}

// Gives back the source text marked for translation, not passed through localized() as the failure
// texts are, so translating it is left to the caller.
QString SettingsActions::deletedMessage(Deleted how)
{
    switch (how) {
    case Deleted::Everywhere:
        return QStringLiteral(QT_TRID_NOOP("Your data has been deleted. The app will restart fresh."));
    case Deleted::ServerUnconfirmed:
        return QStringLiteral(QT_TRID_NOOP("Your data has been deleted from this device. Our servers did not accept this device's "
                                           "session, so the deletion there could not be confirmed. The app will restart fresh."));
    case Deleted::NoServerSession:
        return QStringLiteral(QT_TRID_NOOP("Your data has been deleted from this device. This device had no session with our "
                                           "servers, so nothing could be deleted there. The app will restart fresh."));
    }
    // Reached only by a value outside the enumerators; with no default case, compilers can warn
    // when a new one is left out.
    return {};
}

QString SettingsActions::localWipeFailureText(Deleted server)
{
    switch (server) {
    case Deleted::Everywhere:
        return localized("Your data has been deleted from our servers, but the notes on this device could not be deleted. "
                         "They are still here. Please try again.");
    case Deleted::ServerUnconfirmed:
        return localized("Our servers did not accept this device's session, so the deletion there could not be confirmed, "
                         "and the notes on this device could not be deleted. They are still here. Please try again.");
    case Deleted::NoServerSession:
        return localized("This device had no session with our servers, so nothing could be deleted there, and the notes "
                         "on this device could not be deleted. They are still here. Please try again.");
    }
    return {};
}

QString SettingsActions::deleteFailureText(const QString &description)
{
    // The text is looked up with %1 still in it, because that is the form the translation is keyed
    // by; the detail is filled in afterwards.
    return localized("Could not delete your data. Please check your internet connection and try again.\n\n(%1)")
        .arg(shownMessage(description));
}

void SettingsActions::wipePreferences(ThemeManager *theme)
{
    // Has to come first, since the objects below are told to read again and must find the store
    // empty. It also removes the pending-reset flag, so the next start has nothing to finish.
    Preferences::standard().removeAll();
    if (!LanguageManager::shared().code().isEmpty())
        LanguageManager::shared().setLanguage(QString());
    SyncService::shared().reloadStoredState();
    if (theme)
        theme->notifyChanged();
}

// Returns true if it wiped. Unlike wipePreferences it tells no object to read again, so call it
// before anything loads preferences into memory. The flag goes with the rest, so the following
// start returns false.
bool SettingsActions::finishUnfinishedReset()
{
    Preferences &preferences = Preferences::standard();
    if (!preferences.boolFor(QString::fromLatin1(pendingResetKey)))
        return false;
    qInfo("SettingsActions: finishing the reset a quit interrupted");
    preferences.removeAll();
    return true;
}

} // namespace ombrin
