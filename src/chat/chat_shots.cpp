/*
 * Takes pictures of the chat in its different states for the screen shot tool. A chat scene builds
 * an in-memory store with one note, opens a view on it, brings the view into a state and hands it
 * to the camera. Scenes are scoped by blocks because sessions are shared by the whole process and
 * are dropped when a scene ends. The view is declared after its scene, so it is destroyed first.
 */
#include "chat/chat_shots.h"

#include "chat/chat_session.h"
#include "chat/transcript_chat_view.h"
#include "chat/translate_language_picker.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "platform/store_container.h"
#include "store/notes_schema.h"
#include "store/notes_view_model.h"
#include "ui/app_accent.h"
#include "ui/screen_shots.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTcpServer>

#include <memory>

namespace ombrin {

namespace {

const QSize shotSize(520, 760);

struct ChatScene
{
    // Declared before notes, which is built on its context and so must be destroyed before it.
    std::unique_ptr<StoreContainer> store = NotesSchema::openInMemory();
    std::unique_ptr<NotesViewModel> notes = std::make_unique<NotesViewModel>(store->mainContext());
    LegacyNote note;

    explicit ChatScene(const QString &history = QStringLiteral("[]"))
    {
        note.id = QUuid::createUuid();
        note.title = QStringLiteral("Launch planning sync");
        note.createdAt = note.updatedAt = Clock::shared().now();
        note.transcriptionStatus = QStringLiteral("success");
        note.transcript = QStringLiteral("We settle the launch date on Thursday; Priya owns beta feedback.");
        // The note goes in first, since the messages are saved under its id.
        notes->addNote(note);
        notes->saveChatMessages(note.id, history);
    }
    // Runs before the members are destroyed, so the sessions go while the view model they point to
    // still exists.
    ~ChatScene() { ChatSessions::shared().reset(); }
};

QString conversation()
{
    // The rows cover the three roles, Markdown in answers, and a question whose shown text differs
    // from the text sent.
    return QStringLiteral(
        R"([{"role":"user","content":"Was I mentioned?","apiContent":"Was I mentioned?"},)"
        R"({"role":"assistant","content":"Yes. **Priya** asked you to own the *beta feedback* and to confirm the date on Thursday.","apiContent":"x"},)"
        R"({"role":"divider","content":"Detailed Summary","apiContent":"Detailed Summary"},)"
        R"({"role":"user","content":"Detailed Summary","apiContent":"Write a detailed summary."},)"
        R"({"role":"assistant","content":"# Launch\n- The launch stays on the **fourteenth** if design signs off by Friday.\n- Final copy is due Wednesday; marketing drafts it now.\n\nNext meeting: `Thursday`.","apiContent":"y"}])");
}

void captureAlert(ScreenShots::Camera &camera, const QString &name, QMessageBox *box)
{
    if (!box)
        return;
    // Lets the box be laid out and captured without appearing on the screen.
    box->setAttribute(Qt::WA_DontShowOnScreen);
    camera.capture(name, *box, box->sizeHint());
    box->close();
}

void chatShots(ScreenShots::Camera &camera)
{
    {
        ChatScene scene;
        TranscriptChatView view(*scene.notes, scene.note);
        camera.capture(QStringLiteral("chat_empty"), view, shotSize);
    }
    {
        ChatScene scene(conversation());
        TranscriptChatView view(*scene.notes, scene.note);
        // A draft enables the send button; it is not sent.
        view.inputField()->setPlainText(QStringLiteral("And who owns the copy?"));
        camera.capture(QStringLiteral("chat_conversation"), view, shotSize);
        view.requestClear();
        captureAlert(camera, QStringLiteral("chat_clear_confirmation"), view.presentedAlert());
        view.showError(QStringLiteral("The request timed out."));
        captureAlert(camera, QStringLiteral("chat_error_alert"), view.presentedAlert());
    }
    {
        // The request goes to a local server that never answers, so the answer stays on its way.
        QTcpServer silent;
        silent.listen(QHostAddress::LocalHost);
        // An absent value is remembered as absent, so that the end of the block can remove the key
        // instead of storing an empty text.
        const std::optional<QString> base = Preferences::standard().string(QStringLiteral("api_base_url"));
        Preferences::standard().setString(QStringLiteral("api_base_url"),
                                          QStringLiteral("http://127.0.0.1:%1").arg(silent.serverPort()));
        {
            // The inner block ends the view and its session before the server address is put back.
            ChatScene scene(conversation());
            TranscriptChatView view(*scene.notes, scene.note);
            view.resize(shotSize);
            view.setAttribute(Qt::WA_DontShowOnScreen);
            // Rows are made on the first show and scrolling needs a visible view, so the view is
            // shown before the question is sent.
            view.show();
            view.sendMessage(QStringLiteral("List questions and answers"));
            camera.capture(QStringLiteral("chat_thinking"), view, shotSize);
        }
        if (base)
            Preferences::standard().setString(QStringLiteral("api_base_url"), *base);
        else
            Preferences::standard().remove(QStringLiteral("api_base_url"));
    }
    {
        TranslateLanguagePickerView picker([](const QString &) {}, AppAccent::defaultColor());
        camera.capture(QStringLiteral("chat_translate_picker"), picker, QSize(420, 640));
    }
}

} // namespace

void registerChatShots()
{
    ScreenShots::shared().add(QStringLiteral("chat"), chatShots, ScreenShots::Appearances::LightAndDark);
}

} // namespace ombrin
