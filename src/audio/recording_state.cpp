/*
 * Gives each recording state a fixed lower-case name.
 */
#include "audio/recording_state.h"

namespace ombrin {

QString toString(RecordingState state)
{
    switch (state) {
    case RecordingState::idle: return QStringLiteral("idle");
    case RecordingState::recording: return QStringLiteral("recording");
    case RecordingState::paused: return QStringLiteral("paused");
    case RecordingState::processing: return QStringLiteral("processing");
    }
    // Reached only by a value outside the enumerators; the result is a null string.
    return {};
}

} // namespace ombrin
