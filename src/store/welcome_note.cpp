/*
 * Builds the sample note in memory from fixed texts and the shared clock; storing it is left to
 * the caller.
 */
#include "store/welcome_note.h"

#include "platform/clock.h"

namespace ombrin {

LegacyNote welcomeNote()
{
    LegacyNote note;
    // A new id on each call means two calls give two distinct notes, so a caller that wants one
    // sample must store it once.
    note.id = QUuid::createUuid();
    note.title = QStringLiteral("Welcome to Ombrin");
    note.transcript = QStringLiteral(
        "Welcome to Ombrin! This is a sample note to show you how the app works. You can record your voice and Ombrin "
        "will automatically transcribe it into text. After transcription, you can use AI to summarize your notes, "
        "translate them into different languages, or chat with your transcript to extract key information. Try "
        "right-clicking this note to see sharing options, or click into it to explore all features. When you're ready, "
        "click the Record button to create your first voice note. Happy noting!");
    note.summary = QStringLiteral(
        "Ombrin is a voice-to-text app that transcribes recordings and uses AI to summarize, translate, and chat with "
        "your notes. Right-click notes for sharing options, or click the Record button to start.");
    note.duration = 25;
    // Both times come from the shared clock in separate reads, so don't rely on them being equal.
    note.createdAt = Clock::shared().now();
    note.updatedAt = Clock::shared().now();
    return note;
}

} // namespace ombrin
