/*
 * Puts the settings screens into chosen states and hands each one to a camera that captures it
 * under a fixed name. The states come from three sources: preferences written for one shot, an
 * in-memory note store, and a local server with a canned reply. Preferences and the sync service
 * are shared by the whole process, so whatever a shot writes is taken back before the next one.
 * Stored values and the server must be in place before the view or the click that depends on them.
 * Waiting is done by running the event loop until a condition holds or time runs out.
 */
#include "settings/settings_shots.h"

#include "platform/clock.h"
#include "platform/preferences.h"
#include "settings/feedback_view.h"
#include "settings/settings_actions.h"
#include "settings/settings_kit.h"
#include "settings/settings_view.h"
#include "settings/transcription_language_view.h"
#include "store/notes_schema.h"
#include "store/notes_view_model.h"
#include "store/sync_service.h"
#include "ui/app_accent.h"
#include "ui/language_manager.h"
#include "ui/screen_shots.h"
#include "ui/theme_manager.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

namespace ombrin {

namespace {

const QSize paneSize(620, 1500);
const QSize pageSize(620, 900);
const QSize formSize(520, 760);

// A loopback stand-in for the backend: it answers every request with one fixed reply, or never.
class PictureBackend : public QTcpServer
{
public:
    // Listens on a free loopback port and points the stored base address at it for as long as the
    // object lives. Create it before the action that sends a request.
    explicit PictureBackend(QByteArray reply) : m_reply(std::move(reply))
    {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            // One newConnection signal can stand for several waiting connections, so the queue is
            // drained.
            while (QTcpSocket *socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    // The request is read and dropped without parsing, so the reply is the same
                    // for any path or body.
                    socket->readAll();
                    if (m_reply.isEmpty())
                        return; // never answers: the request stays in flight
                    socket->write(m_reply);
                    // The socket closes only after the pending bytes are written, so the reply is
                    // not cut short.
                    socket->disconnectFromHost();
                });
            }
        });
        // The port is known only once listen() has run, hence the order.
        Preferences::standard().setString(QStringLiteral("api_base_url"),
                                          QStringLiteral("http://127.0.0.1:") + QString::number(serverPort()));
    }
    // The key is removed, not set back to an earlier value, so keep only one of these objects
    // alive at a time.
    ~PictureBackend() override { Preferences::standard().remove(QStringLiteral("api_base_url")); }

    static QByteArray ok(const QByteArray &body)
    {
        // The length counts bytes and has to match the body, as a client uses it to find the end
        // of the reply: a body of {} gives 2.
        return "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " + QByteArray::number(body.size())
            + "\r\nConnection: close\r\n\r\n" + body;
    }
    static QByteArray status(int code, const QByteArray &body = "{}")
    {
        // The reason phrase is a fixed X, so code 500 starts the reply with "HTTP/1.1 500 X".
        return "HTTP/1.1 " + QByteArray::number(code) + " X\r\nContent-Type: application/json\r\nContent-Length: "
            + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    }

private:
    QByteArray m_reply;
};

// Runs the event loop in passes of up to 20 milliseconds until done() holds, for about five
// seconds at most. It does not report a timeout: the caller goes on with whatever state was
// reached, so check the state again where it matters.
void settle(const std::function<bool()> &done)
{
    QDeadlineTimer deadline(5000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// The keys a shot writes, removed again afterwards so later shots start from the defaults.
class StoredForShot
{
public:
    // Keys are removed, not restored, so a value stored before the shot is lost. A key written
    // twice is listed twice, and the second removal changes nothing.
    ~StoredForShot()
    {
        for (const QString &key : m_keys)
            Preferences::standard().remove(key);
    }
    void setString(const QString &key, const QString &value)
    {
        m_keys << key;
        Preferences::standard().setString(key, value);
    }
    void setBool(const QString &key, bool value)
    {
        m_keys << key;
        Preferences::standard().setBool(key, value);
    }
    void setInteger(const QString &key, qint64 value)
    {
        m_keys << key;
        Preferences::standard().setInteger(key, value);
    }
    void setStringList(const QString &key, const QStringList &value)
    {
        m_keys << key;
        Preferences::standard().setStringList(key, value);
    }

private:
    QStringList m_keys;
};

// The declaration order matters: notes is built from the store's context, so store has to come
// first, and destruction in reverse order drops notes before it. Views are built on notes and
// themes, so let a view go before its sample.
struct Sample
{
    std::unique_ptr<StoreContainer> store = NotesSchema::openInMemory();
    std::unique_ptr<NotesViewModel> notes = std::make_unique<NotesViewModel>(store->mainContext());
    ThemeManager themes;

    std::unique_ptr<SettingsView> view()
    {
        auto settings = std::make_unique<SettingsView>(*notes, themes, LanguageManager::shared());
        AppAccent::set(settings.get(), themes.accent());
        return settings;
    }
};

void screenShots(ScreenShots::Camera &camera)
{
    Sample sample;
    {
        auto view = sample.view();
        camera.capture(QStringLiteral("settings_1_signed_out"), *view, paneSize);
    }
    {
        // Declared before the view, so the view is destroyed first and the keys are removed after
        // it.
        StoredForShot stored;
        stored.setString(QStringLiteral("account_email"), QStringLiteral("ada.lovelace@analytical-engine.example.org"));
        stored.setString(QStringLiteral("account_first_name"), QStringLiteral("\u00e9lodie"));
        stored.setBool(QStringLiteral("sync_enabled"), true);
        // Five minutes before the time given by Clock, so the age stays the same however the clock
        // is set.
        stored.setInteger(QStringLiteral("sync_last_at"), Clock::shared().now().toSecsSinceEpoch() - 300);
        stored.setStringList(QStringLiteral("meeting_languages"), {QStringLiteral("de"), QStringLiteral("en")});
        stored.setString(QStringLiteral("summary_language_pref"), QStringLiteral("german"));
        // The service is shared and may hold state from before these keys were written, so it
        // reloads before the view is built.
        SyncService::shared().reloadStoredState();
        auto view = sample.view();
        camera.capture(QStringLiteral("settings_2_signed_in_sync_on"), *view, paneSize);
    }
    // The block above has removed its keys by now; this second reload makes the service drop the
    // sample account before the page shots.
    SyncService::shared().reloadStoredState();
    const std::pair<SettingsView::Page, const char *> pages[] = {
        {SettingsView::Page::Theme, "settings_3_theme"},
        {SettingsView::Page::AppLanguage, "settings_4_app_language"},
        {SettingsView::Page::Language, "settings_5_language"},
        {SettingsView::Page::SummaryLanguage, "settings_7_summary_language"},
        {SettingsView::Page::Recording, "settings_8_recording"},
        {SettingsView::Page::HelpCenter, "settings_9_help_center"},
    };
    // Each page opens in a fresh view, so nothing carries over from the page before.
    for (const auto &[page, name] : pages) {
        auto view = sample.view();
        view->openPage(page);
        camera.capture(QString::fromLatin1(name), *view, pageSize);
        // Shot 6 is taken here from the view of shot 5, which is why the table goes from 5 to 7.
        // The cast is unchecked and holds only while this page is a TranscriptionLanguageView.
        if (page == SettingsView::Page::Language) {
            auto *languages = static_cast<TranscriptionLanguageView *>(view->currentPageWidget());
            languages->searchField()->setText(QStringLiteral("es"));
            camera.capture(QStringLiteral("settings_6_language_search"), *view, pageSize);
        }
    }
}

void formShots(ScreenShots::Camera &camera)
{
    for (const bool bug : {false, true}) {
        const QString prefix = bug ? QStringLiteral("bug_report_") : QStringLiteral("feedback_");
        // The return type is spelled out because the two branches make different types, which a
        // lambda could not deduce as one.
        auto make = [bug]() -> std::unique_ptr<FeedbackFormView> {
            if (bug)
                return std::make_unique<BugReportView>();
            return std::make_unique<FeedbackView>();
        };
        auto fill = [bug](FeedbackFormView &form) {
            // The two forms are given different categories, so the text passed to select() has to
            // fit the form being filled.
            form.model().select(bug ? QStringLiteral("Something else") : QStringLiteral("Something I love"));
            form.editor()->setPlainText(QStringLiteral("The summaries of my weekly calls are spot on."));
        };
        {
            auto form = make();
            camera.capture(prefix + QStringLiteral("1_empty"), *form, formSize);
        }
        {
            auto form = make();
            fill(*form);
            camera.capture(prefix + QStringLiteral("2_ready"), *form, formSize);
        }
        {
            // An empty reply leaves the request unanswered, which holds the form in its sending
            // state for the capture. The backend is declared before the form and so outlives it.
            PictureBackend silent{QByteArray()};
            auto form = make();
            fill(*form);
            form->sendButton()->click();
            camera.capture(prefix + QStringLiteral("3_sending"), *form, formSize);
        }
        {
            PictureBackend accepting{PictureBackend::ok("{\"ok\": true}")};
            auto form = make();
            fill(*form);
            form->sendButton()->click();
            // This relies on click() having made the model busy by the time it returns; if it
            // became busy later, the wait would end at once.
            settle([&] { return !form->model().busy(); });
            camera.capture(prefix + QStringLiteral("4_thanks"), *form, formSize);
        }
        {
            PictureBackend failing{PictureBackend::status(500)};
            auto form = make();
            fill(*form);
            form->sendButton()->click();
            settle([&] { return !form->model().busy(); });
            camera.capture(prefix + QStringLiteral("5_error"), *form, formSize);
        }
    }
}

// Waits for a message box among the host's children and returns the first one found, or null after
// the time limit. An older box that still exists would be returned too.
QMessageBox *openAlert(QWidget &host)
{
    QMessageBox *box = nullptr;
    settle([&] {
        box = host.findChild<QMessageBox *>();
        return box != nullptr;
    });
    return box;
}

void deleteShots(ScreenShots::Camera &camera)
{
    Sample sample;
    struct Case
    {
        const char *name;
        QByteArray reply;
    };
    // The confirmation, then each result: deleted, deleted with an expired session, not deleted.
    const Case cases[] = {{"settings_delete_1_confirm", {}},
                          {"settings_delete_2_deleted", PictureBackend::ok("{}")},
                          {"settings_delete_3_unconfirmed", PictureBackend::status(401)},
                          {"settings_delete_4_failed",
                           PictureBackend::status(500, R"({"detail":"The server could not finish the request."})")}};
    for (const Case &shot : cases) {
        PictureBackend backend{shot.reply};
        auto view = sample.view();
        // The view counts as shown and can take part in dialogs, while no window appears on the
        // screen.
        view->setAttribute(Qt::WA_DontShowOnScreen);
        view->resize(pageSize);
        view->show();
        view->row(QStringLiteral("deleteRow"))->click();
        QMessageBox *confirm = openAlert(*view);
        if (!confirm)
            continue;
        // An empty reply marks the confirmation case, which captures the first alert without
        // pressing anything in it.
        if (!shot.reply.isEmpty()) {
            QPointer<QMessageBox> first(confirm);
            for (QAbstractButton *button : confirm->buttons()) {
                // Buttons are matched by their translated text, so the string has to be the one
                // the alert uses.
                if (button->text() == localized("Delete Everything"))
                    button->click();
            }
            // Waits for the outcome and also for the first alert to be destroyed; otherwise
            // openAlert() could find the confirmation again instead of the result.
            settle([&] { return !first && (view->actions().deleted() || view->actions().deleteError()); });
            if (QMessageBox *result = openAlert(*view))
                camera.capture(QString::fromLatin1(shot.name), *result, result->sizeHint().expandedTo(QSize(420, 160)));
        } else {
            // The hint is widened to at least 420 by 160, each side on its own: 380 by 200 becomes
            // 420 by 200.
            camera.capture(QString::fromLatin1(shot.name), *confirm, confirm->sizeHint().expandedTo(QSize(420, 160)));
        }
        // Cleared so that the next case does not start with this key set.
        Preferences::standard().remove(QString::fromLatin1(SettingsActions::pendingResetKey));
    }
}

} // namespace

// Only registers the functions under their names; the captures are made when the registry runs
// them. The language series shares one sample but builds a new view for each language, so its
// texts are made in the language then in effect.
void registerSettingsShots()
{
    ScreenShots &shots = ScreenShots::shared();
    shots.add(QStringLiteral("settings"), screenShots, ScreenShots::Appearances::LightAndDark);
    shots.add(QStringLiteral("languages_settings"), [](ScreenShots::Camera &camera) {
        Sample sample;
        ScreenShots::inEveryLanguage([&](const QString &code) {
            auto view = sample.view();
            camera.capture(QStringLiteral("languages_settings_") + code, *view, paneSize);
        });
    });
    shots.add(QStringLiteral("settings_forms"), formShots);
    shots.add(QStringLiteral("settings_delete"), deleteShots);
}

} // namespace ombrin
