// The note screen with a 2-hour transcript (1,500 timed segments, three speakers):
// - open to first paint: building the screen and showing it until its first paint event, on the
//   Summary tab (what opens first), and on the Transcript tab until the aligned rows themselves
//   are painted;
// - following playback: the player's position advancing every 0.1 s for 10 s while the aligned
//   transcript shows, as GUI-thread CPU time per wall second in percent of one core.
#include "audio/audio_player_service.h"
#include "notedetail/aligned_transcript_view.h"
#include "notedetail/note_detail_view.h"
#include "pipeline/notes_pipeline.h"
#include "platform/store_container.h"
#include "store/notes_schema.h"
#include "store/notes_view_model.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>

#include "bench/bench_support.h"

using namespace ombrin;
using ombrin::bench::showUntilPainted;
using ombrin::bench::threadCpuSeconds;

namespace {

struct Library
{
    std::unique_ptr<StoreContainer> store = NotesSchema::openInMemory();
    std::unique_ptr<NotesViewModel> notes = std::make_unique<NotesViewModel>(store->mainContext());
    NotesPipeline *pipeline = new NotesPipeline(*notes);
    LegacyNote note;

    Library()
    {
        static const char *const words[] = {"we", "should", "ship", "the", "launch", "plan", "after", "design",
                                            "review", "and", "confirm", "budget", "with", "marketing", "today"};
        QList<TranscriptSegment> segments;
        QString transcript;
        for (int i = 0; i < 1500; ++i) {
            QString text;
            for (int w = 0; w < 14 + i % 11; ++w)
                text += QString::fromLatin1(words[(i * 7 + w) % 15]) + QLatin1Char(' ');
            text = text.trimmed() + QLatin1Char('.');
            segments.append(TranscriptSegment(i * 4.8, i * 4.8 + 4.8, text, QString::number(1 + (i / 3) % 3)));
            transcript += text + QLatin1Char(' ');
        }
        note.id = QUuid::createUuid();
        note.title = QStringLiteral("Two-hour planning workshop");
        note.createdAt = note.updatedAt = QDateTime::currentDateTime();
        note.duration = 7200;
        note.transcript = transcript;
        note.summary = QStringLiteral("- Launch on the 14th\n- Budget confirmed\n- Design review Friday");
        note.segments = segments;
        notes->addNote(note);
        note = notes->notes().first();
    }
};

void BM_NoteScreenOpenToFirstPaint(benchmark::State &state)
{
    Library library;
    const bool transcriptTab = state.range(0) == 1;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        auto view = std::make_unique<NoteDetailView>(*library.notes, library.pipeline, library.note);
        QObject *watched = view.get();
        if (transcriptTab) {
            view->model().selectTab(NoteDetailTab::Transcript);
            watched = view->findChild<AlignedTranscriptView *>()->viewport();
        }
        showUntilPainted(*view, *watched);
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        view.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.SetLabel(transcriptTab ? "transcript tab, 1500 aligned rows" : "summary tab");
}
BENCHMARK(BM_NoteScreenOpenToFirstPaint)->Arg(0)->Arg(1)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_NoteScreenFollowPlaybackCpu(benchmark::State &state)
{
    Library library;
    NoteDetailView view(*library.notes, library.pipeline, library.note);
    view.model().selectTab(NoteDetailTab::Transcript);
    view.resize(560, 860);
    view.show();
    QEventLoop settle;
    QTimer::singleShot(500, &settle, &QEventLoop::quit);
    settle.exec();
    AudioPlayerService &player = view.player();
    player.setDuration(7200);
    const int ms = 10000;
    for (auto _ : state) {
        // The player publishes its position every 0.1 s while it plays; here from 10 s in.
        double t = 10;
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, &view, [&] {
            t += 0.1;
            player.setCurrentTime(t);
        });
        tick.start(AudioPlayerService::refreshMs);
        player.setIsPlaying(true);
        const double cpu0 = threadCpuSeconds();
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
        const double cpu = threadCpuSeconds() - cpu0;
        tick.stop();
        state.counters["gui_cpu_percent_of_core"] = cpu / (ms / 1000.0) * 100.0;
    }
}
BENCHMARK(BM_NoteScreenFollowPlaybackCpu)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return ombrin::bench::runWidgetBenchmarks(argc, argv); }
