// The transcript chat of a note with 200 rows whose answers are long Markdown texts:
// - open to first paint: building the chat and showing it until its first paint event;
// - revealing a 1,000-word answer below those rows on the real clock, as GUI-thread CPU time per
//   wall second in percent of one core.
#include "chat/chat_history.h"
#include "chat/chat_session.h"
#include "chat/transcript_chat_view.h"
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

QString words(int count, int seed)
{
    static const char *const pool[] = {"we", "should", "**ship**", "the", "launch", "plan", "after", "*design*",
                                       "review", "and", "confirm", "`budget`", "with", "marketing", "today"};
    QString text;
    for (int w = 0; w < count; ++w) {
        if (w > 0)
            text += (w % 40 == 0) ? QStringLiteral("\n- ") : QStringLiteral(" ");
        text += QString::fromLatin1(pool[(seed * 7 + w) % 15]);
    }
    return text;
}

struct Conversation
{
    std::unique_ptr<StoreContainer> store = NotesSchema::openInMemory();
    std::unique_ptr<NotesViewModel> notes = std::make_unique<NotesViewModel>(store->mainContext());
    LegacyNote note;

    Conversation()
    {
        note.id = QUuid::createUuid();
        note.title = QStringLiteral("Planning workshop");
        note.createdAt = note.updatedAt = QDateTime::currentDateTime();
        note.transcriptionStatus = QStringLiteral("success");
        note.transcript = words(2000, 1);
        notes->addNote(note);
        QList<ChatBubble> rows;
        for (int i = 0; i < 100; ++i) {
            const QString question = QStringLiteral("Question %1 about the plan?").arg(i);
            rows.append({QUuid::createUuid(), QStringLiteral("user"), question, question});
            const QString answer = words(250, i);
            rows.append({QUuid::createUuid(), QStringLiteral("assistant"), answer, answer});
        }
        notes->saveChatMessages(note.id, ChatHistory::encode(rows));
    }
    ~Conversation() { ChatSessions::shared().reset(); }
};

void BM_ChatOpenToFirstPaint(benchmark::State &state)
{
    Conversation conversation;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        auto view = std::make_unique<TranscriptChatView>(*conversation.notes, conversation.note);
        showUntilPainted(*view, *view);
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        view.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.SetLabel("200 rows, 100 answers of 250 Markdown words");
}
BENCHMARK(BM_ChatOpenToFirstPaint)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// Reveals the reply in the session on the real clock; GUI-thread CPU per wall second, in percent.
double revealCpuPercent(ChatSession &session, const QString &reply, double *wallSeconds = nullptr)
{
    bool done = false;
    const double cpu0 = threadCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    [](ChatSession &s, QString text, bool &finished) -> QCoro::Task<> {
        co_await s.revealReply(text);
        finished = true;
    }(session, reply, done);
    QEventLoop loop;
    while (!done)
        loop.processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    const double seconds = wall.nsecsElapsed() / 1e9;
    if (wallSeconds)
        *wallSeconds = seconds;
    return (threadCpuSeconds() - cpu0) / seconds * 100.0;
}

void BM_ChatRevealCpu(benchmark::State &state)
{
    Conversation conversation;
    TranscriptChatView view(*conversation.notes, conversation.note);
    view.resize(560, 860);
    view.show();
    // Every row made (they follow the first paint a block at a time) and laid out.
    QEventLoop settle;
    while (view.bubbles().size() < view.session()->messages().size())
        settle.processEvents(QEventLoop::AllEvents);
    QTimer::singleShot(500, &settle, &QEventLoop::quit);
    settle.exec();
    ChatSession &session = *view.session();
    const QString reply = words(1000, 3);
    for (auto _ : state) {
        double seconds = 0;
        state.counters["gui_cpu_percent_of_core"] = revealCpuPercent(session, reply, &seconds);
        state.counters["reveal_seconds"] = seconds;
    }
    state.SetLabel("1000-word answer below 200 rows");
}
BENCHMARK(BM_ChatRevealCpu)->Iterations(1)->Unit(benchmark::kMillisecond);

// The same reveal with no view: what the session's word-by-word clock costs by itself.
void BM_ChatRevealCpuSessionOnly(benchmark::State &state)
{
    Conversation conversation;
    ChatSession &session = ChatSessions::shared().session(conversation.note.id, *conversation.notes);
    const QString reply = words(1000, 3);
    for (auto _ : state)
        state.counters["gui_cpu_percent_of_core"] = revealCpuPercent(session, reply);
    state.SetLabel("1000-word answer, no view");
}
BENCHMARK(BM_ChatRevealCpuSessionOnly)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return ombrin::bench::runWidgetBenchmarks(argc, argv); }
