/*
 * Gives note-detail tests a shared base on virtual time. Set-up ties a pipeline to the store;
 * tests then seed notes with addNote, alter them with storeChange and read copies back through
 * stored. Waiting goes through runUntil, which drives the fixture's clock until a condition holds.
 */
#pragma once

#include "pipeline/notes_pipeline.h"
#include "store/legacy_note.h"
#include "store/notes_view_model.h"

#include "support/async.h"
#include "support/backend_notes.h"
#include "support/media_files.h"
#include "support/temp_home.h"
#include "support/virtual_time_loop.h"

#include <functional>

namespace ombrin::test {

// A short mono AAC tone.
inline QString writeTone(const QString &path, double seconds = 0.5)
{
    // ASSERT_TRUE would not compile here, since it needs a void function; after a failed write the
    // path is still returned.
    EXPECT_TRUE(MediaFiles::sine(path, seconds, 44100, 1));
    return path;
}

// Virtual time, an in-memory store with its view model and pipeline, and the fake backend.
class NoteDetailTest : public BackendNotesTest
{
protected:
    static constexpr const char *summaryPath = "/api/v1/ai/action";

    void SetUp() override
    {
        BackendNotesTest::SetUp();
        pipeline = new NotesPipeline(*notes);
    }
    void TearDown() override
    {
        // Stalls are released before the wait below, so that held replies cannot keep timers
        // active; the base tear-down comes last because both steps still use its backend and
        // clock.
        backend->releaseStalls();
        runUntil([&] { return clock().activeTimerCount() == 0; }, std::chrono::seconds(5));
        BackendNotesTest::TearDown();
    }

    bool runUntil(const std::function<bool()> &predicate, std::chrono::milliseconds maxJump = std::chrono::seconds(60))
    {
        return test::runWithVirtualTime(clock(), predicate, maxJump);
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
        // Looked up again by id, so the caller gets what the store holds, not the local n.
        return *stored(n.id);
    }
    // Returns a copy: later store changes do not show in it, and an unknown id gives nullopt.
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
        // The id must already be in the store. The change works on a copy, which reaches the store
        // only through updateNote.
        LegacyNote n = *stored(id);
        change(n);
        notes->updateNote(n);
    }
    static QJsonObject summaryReply(const QString &result)
    {
        return QJsonObject{{"result", result}, {"action", "summarize"}};
    }

    NotesPipeline *pipeline = nullptr;
};

} // namespace ombrin::test
