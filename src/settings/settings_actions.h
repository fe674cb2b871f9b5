#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <QCoro/QCoroTask>

#include <optional>

namespace ombrin {

class NotesViewModel;
class ThemeManager;

// What the settings screen does to the account, sync and the user's data. The screen draws from
// this object's state and the stored preferences; every operation runs on the main thread, and a
// started operation runs to its end even when the screen that started it is gone.
class SettingsActions : public QObject
{
    Q_OBJECT
public:
    // How a finished deletion went, for the result alert.
    enum class Deleted { Everywhere, ServerUnconfirmed, NoServerSession };

    // Written before the result alert shows and gone with the wiped preferences; still set at a
    // start means the program quit before the wipe, which the start then finishes.
    static constexpr const char *pendingResetKey = "pendingDataReset";

    explicit SettingsActions(NotesViewModel &notes, QObject *parent = nullptr);

    // Sign out, then redraw the account; a failed re-registration is ignored.
    QCoro::Task<> signOut();

    // The sync switch: on asks the sync service; off stores false, redraws and drops a waiting pass.
    void setSyncEnabled(bool on);
    QCoro::Task<> syncNow();

    bool isDeleting() const { return m_isDeleting; }
    std::optional<Deleted> deleted() const { return m_deleted; }
    std::optional<QString> deleteError() const { return m_deleteError; }
    // Deletes the user on the backend, then the token and every local note and folder.
    QCoro::Task<> deleteEverything();
    void clearDeleteError();
    void clearDeleted();

    static QString deletedTitle() { return QStringLiteral("Data Deleted"); }
    static QString deletedMessage(Deleted how);
    static QString deleteFailureText(const QString &description);
    // The failure alert's text when the server's part went as `server` says but the local wipe failed.
    static QString localWipeFailureText(Deleted server);

    // The result alert's "OK": wipes the standard preferences and makes the objects that keep
    // preferences in memory read them again.
    static void wipePreferences(ThemeManager *theme);
    // At start-up: finishes a wipe that a quit interrupted.
    static bool finishUnfinishedReset();

Q_SIGNALS:
    // The account keys or the sync switch may have changed: read them again.
    void accountChanged();
    void deleteStateChanged();

private:
    QPointer<NotesViewModel> m_notes;
    bool m_isDeleting = false;
    std::optional<Deleted> m_deleted;
    std::optional<QString> m_deleteError;
};

} // namespace ombrin
