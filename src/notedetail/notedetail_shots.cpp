// The shots of the note screen, for ./dev shots.
#include "notedetail/notedetail_shots.h"

#include "audio/audio_player_service.h"
#include "notedetail/note_detail_view.h"
#include "notedetail/playback_controller.h"
#include "notedetail/summary_request.h"
#include "pipeline/notes_pipeline.h"
#include "platform/aac_writer.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "platform/preferences.h"
#include "platform/generated_audio_input.h"
#include "platform/store_container.h"
#include "store/notes_schema.h"
#include "store/notes_view_model.h"
#include "ui/screen_shots.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QPlainTextEdit>
#include <QTcpServer>
#include <QTemporaryDir>

namespace ombrin {

namespace {

const QSize shotSize(560, 860);

// Virtual time, so the progress figures and spinners show the same each run.
class ShotClock
{
public:
    ShotClock() { Clock::setShared(&m_clock); }
    ~ShotClock() { Clock::setShared(nullptr); }
    VirtualClock &operator*() { return m_clock; }

private:
    VirtualClock m_clock;
};

QString sampleTranscript()
{
    return QStringLiteral(
        "Thanks everyone for joining. Today we want to settle the launch date and who owns the beta feedback. "
        "I think the fourteenth still works if design signs off on the onboarding screens by Friday.\n\n"
        "Design can do Friday, but we need the final copy by Wednesday. Marketing is drafting it now.");
}

QList<TranscriptSegment> sampleSegments(bool speakers)
{
    const std::tuple<double, double, const char *, const char *> rows[] = {
        {0, 6.2, "1", "Thanks everyone for joining. Today we want to settle the launch date and who owns the beta feedback."},
        {6.2, 11.8, "1", "I think the fourteenth still works if design signs off on the onboarding screens by Friday."},
        {11.8, 17.5, "2", "Design can do Friday, but we need the final copy by Wednesday."},
        {17.5, 21.0, "3", "Marketing is drafting it now; I'll share it tomorrow morning."},
        {21.0, 29.4, "1", "Great. Then Priya owns beta feedback and we meet again on Thursday to confirm the date."},
        {29.4, 65.0, "2", "Sounds good to me."},
    };
    QList<TranscriptSegment> out;
    for (const auto &[start, end, speaker, text] : rows)
        out.append(TranscriptSegment(start, end, QString::fromUtf8(text),
                                     speakers ? std::optional(QString::fromLatin1(speaker)) : std::nullopt));
    return out;
}

// One store, view model and note per picture; the screen is shown offscreen on virtual time.
struct Scene
{
    std::unique_ptr<StoreContainer> store = NotesSchema::openInMemory();
    std::unique_ptr<NotesViewModel> notes = std::make_unique<NotesViewModel>(store->mainContext());
    NotesPipeline *pipeline = new NotesPipeline(*notes);

    LegacyNote add(const std::function<void(LegacyNote &)> &fill)
    {
        LegacyNote n;
        n.id = QUuid::createUuid();
        n.title = QStringLiteral("Launch planning sync");
        n.createdAt = n.updatedAt = Clock::shared().now().addSecs(-3 * 3600);
        n.duration = 65;
        n.transcript = sampleTranscript();
        fill(n);
        notes->addNote(n);
        return notes->note(n.id).value_or(n);
    }
};

void capture(ScreenShots::Camera &camera, VirtualClock &clock, const char *name, NoteDetailView &view,
             const std::function<void(NoteDetailView &)> &before = {})
{
    view.setAttribute(Qt::WA_DontShowOnScreen);
    view.resize(shotSize);
    view.show();
    if (before)
        before(view);
    clock.advance(std::chrono::milliseconds(400));
    camera.capture(QString::fromLatin1(name), view, shotSize);
}

void noteScreenShots(ScreenShots::Camera &camera)
{
    ShotClock clock;
    // The store keeps bare file names and finds them in the recordings folder of this home.
    QDir().mkpath(Paths::recordingsDir());
    const QString audio = QDir(Paths::recordingsDir()).filePath(QStringLiteral("recording_shot.m4a"));
    {
        AacWriter writer;
        if (writer.open(audio, {})) {
            const auto samples = GeneratedAudioInput::tone(44100, 1, 440, -30, 2.0);
            writer.write(samples.constData(), samples.size());
            writer.finish();
        }
        // The bar needs only a file to exist; the pictures never play it.
        if (!QFileInfo::exists(audio)) {
            QFile file(audio);
            file.open(QIODevice::WriteOnly);
        }
    }

    {
        Scene scene;
        const LegacyNote note = scene.add([&](LegacyNote &n) {
            n.transcriptionStatus = QStringLiteral("processing");
            n.transcript.clear();
            n.transcriptionStartedAt = Clock::shared().now().addSecs(-40);
            n.audioFilePath = audio;
        });
        NoteDetailView view(*scene.notes, scene.pipeline, note);
        capture(camera, *clock, "note_processing", view);
    }
    {
        Scene scene;
        const LegacyNote note = scene.add([&](LegacyNote &n) {
            n.transcriptionStatus = QStringLiteral("failed");
            n.transcript.clear();
            n.lastTranscriptionError = QStringLiteral("Server error (500): upstream timed out");
        });
        NoteDetailView view(*scene.notes, scene.pipeline, note);
        capture(camera, *clock, "note_failed", view);
    }
    {
        Scene scene;
        const LegacyNote note = scene.add([&](LegacyNote &n) {
            n.summary = QStringLiteral("The team kept the **14th** as the launch date, provided design signs off on the "
                                       "onboarding screens by *Friday*. Final copy is due Wednesday; see "
                                       "[the plan](https://example.com/plan). Priya owns `beta` feedback.");
            n.audioFilePath = audio;
        });
        NoteDetailView view(*scene.notes, scene.pipeline, note);
        capture(camera, *clock, "note_summary_paragraph", view);
    }
    {
        Scene scene;
        const LegacyNote note = scene.add([&](LegacyNote &n) {
            n.summary = QStringLiteral("- **Launch date:** the 14th, if design signs off by Friday\n"
                                       "• Final copy due *Wednesday* from marketing\n"
                                       "* Priya owns beta feedback\n"
                                       "1. Follow-up meeting on Thursday <b>to confirm</b>");
            n.audioFilePath = audio;
        });
        NoteDetailView view(*scene.notes, scene.pipeline, note);
        capture(camera, *clock, "note_summary_bullets", view);
    }
    {
        Scene scene;
        const LegacyNote note = scene.add([&](LegacyNote &n) { n.audioFilePath = audio; });
        NoteDetailView view(*scene.notes, scene.pipeline, note);
        capture(camera, *clock, "note_summary_preparing", view);
        // The request goes to a local server that never answers, so it stays running for the picture.
        QTcpServer silent;
        silent.listen(QHostAddress::LocalHost);
        const std::optional<QString> base = Preferences::standard().string(QStringLiteral("api_base_url"));
        Preferences::standard().setString(QStringLiteral("api_base_url"),
                                          QStringLiteral("http://127.0.0.1:%1").arg(silent.serverPort()));
        view.model().generateSummary(true);
        (*clock).advance(std::chrono::milliseconds(5000));
        camera.capture(QStringLiteral("note_summary_generating"), view, shotSize);
        if (base)
            Preferences::standard().setString(QStringLiteral("api_base_url"), *base);
        else
            Preferences::standard().remove(QStringLiteral("api_base_url"));
    }
    {
        Scene scene;
        const LegacyNote note = scene.add([&](LegacyNote &n) { n.transcript.clear(); });
        NoteDetailView view(*scene.notes, scene.pipeline, note);
        capture(camera, *clock, "note_summary_empty", view);
    }
    {
        Scene scene;
        const LegacyNote note = scene.add([&](LegacyNote &n) { n.summary = QStringLiteral("Short summary."); });
        NoteDetailView view(*scene.notes, scene.pipeline, note);
        capture(camera, *clock, "note_transcript_plain", view,
                [](NoteDetailView &v) { v.model().selectTab(NoteDetailTab::Transcript); });
    }
    {
        Scene scene;
        const LegacyNote note = scene.add([&](LegacyNote &n) {
            n.summary = QStringLiteral("Short summary.");
            n.segments = sampleSegments(true);
            n.speakerNames = QMap<QString, QString>{{QStringLiteral("2"), QStringLiteral("Priya")}};
            n.audioFilePath = audio;
        });
        NoteDetailView view(*scene.notes, scene.pipeline, note);
        capture(camera, *clock, "note_transcript_aligned", view, [](NoteDetailView &v) {
            v.model().selectTab(NoteDetailTab::Transcript);
            // The third row highlighted, as while playing; the bar shows the position.
            v.player().setDuration(65);
            v.player().setCurrentTime(13.0);
        });
        view.playback().cycleSpeed();
        view.playback().cycleSpeed();
        camera.capture(QStringLiteral("note_playback_bar"), view, shotSize);
    }
    {
        Scene scene;
        const LegacyNote note = scene.add([&](LegacyNote &n) {
            n.summary = QStringLiteral("Short summary.");
            n.segments = sampleSegments(false);
        });
        NoteDetailView view(*scene.notes, scene.pipeline, note);
        capture(camera, *clock, "note_transcript_editing", view, [](NoteDetailView &v) {
            v.model().selectTab(NoteDetailTab::Transcript);
            v.model().toggleTranscriptEditing();
        });
    }
    {
        Scene scene;
        const LegacyNote note = scene.add([&](LegacyNote &n) { n.summary = QStringLiteral("Short summary."); });
        NoteDetailView view(*scene.notes, scene.pipeline, note);
        capture(camera, *clock, "note_chat_tab", view,
                [](NoteDetailView &v) { v.model().selectTab(NoteDetailTab::Chat); });
    }
}

} // namespace

void registerNoteDetailShots()
{
    ScreenShots::shared().add(QStringLiteral("note"), noteScreenShots, ScreenShots::Appearances::LightAndDark);
}

} // namespace ombrin
