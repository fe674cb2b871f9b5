#pragma once

#include "pipeline/notes_pipeline.h"
#include "platform/preferences.h"
#include "store/legacy_note.h"
#include "store/notes_schema.h"
#include "store/notes_view_model.h"
#include "platform/store_container.h"

#include "support/async.h"
#include "support/fake_backend.h"
#include "support/temp_home.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QThread>

#include <functional>

namespace ombrin::test {

// Virtual time, an in-memory store with its view model and pipeline, and the fake backend.
class NoteDetailTest : public VirtualTimeTest
{
protected:
    static constexpr const char *summaryPath = "/api/v1/ai/action";

    void SetUp() override
    {
        VirtualTimeTest::SetUp();
        backend = std::make_unique<FakeBackend>();
        backend->useAsBackend();
        backend->acceptRegistrations();
        Preferences::standard().setString("analytics_host", "");
        store = NotesSchema::openInMemory();
        notes = std::make_unique<NotesViewModel>(store->mainContext());
        pipeline = new NotesPipeline(*notes);
    }
    void TearDown() override
    {
        backend->releaseStalls();
        runUntil([&] { return clock().activeTimerCount() == 0; }, std::chrono::seconds(5));
        notes.reset();
        store.reset();
        backend.reset();
        VirtualTimeTest::TearDown();
    }

    // Processes events until the predicate holds; when idle, virtual time jumps to the next timer
    // due within maxJump.
    bool runUntil(const std::function<bool()> &predicate, std::chrono::milliseconds maxJump = std::chrono::seconds(60))
    {
        QDeadlineTimer deadline(std::chrono::seconds(20));
        QElapsedTimer idle;
        idle.start();
        QEventLoop loop;
        while (!predicate()) {
            if (deadline.hasExpired())
                return false;
            const bool busy = loop.processEvents(QEventLoop::AllEvents);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (busy) {
                idle.restart();
                continue;
            }
            const qint64 next = clock().msUntilNextTimer();
            if (idle.elapsed() >= 20 && next >= 0 && next <= maxJump.count()) {
                clock().advance(std::chrono::milliseconds(next));
                idle.restart();
            } else {
                QThread::msleep(1);
            }
        }
        return true;
    }

    LegacyNote addNote(const QString &transcript, const QString &status = QStringLiteral("success"),
                       std::optional<QString> summary = std::nullopt)
    {
        LegacyNote n;
        n.id = QUuid::createUuid();
        n.title = QStringLiteral("Stand-up");
        n.transcript = transcript;
        n.summary = summary;
        n.createdAt = n.updatedAt = clock().now();
        n.duration = 65;
        n.transcriptionStatus = status;
        notes->addNote(n);
        return *stored(n.id);
    }
    std::optional<LegacyNote> stored(const QUuid &id) const
    {
        for (const LegacyNote &n : notes->notes())
            if (n.id == id)
                return n;
        return std::nullopt;
    }
    // Replaces fields of the stored note as another part of the program would.
    void storeChange(const QUuid &id, const std::function<void(LegacyNote &)> &change)
    {
        LegacyNote n = *stored(id);
        change(n);
        notes->updateNote(n);
    }
    static QJsonObject summaryReply(const QString &result)
    {
        return QJsonObject{{"result", result}, {"action", "summarize"}};
    }

    std::unique_ptr<FakeBackend> backend;
    std::unique_ptr<StoreContainer> store;
    std::unique_ptr<NotesViewModel> notes;
    NotesPipeline *pipeline = nullptr;
};

} // namespace ombrin::test
