#pragma once

#include <QString>

namespace ombrin {

// What the record screen shows and which of its actions apply.
enum class RecordingState { idle, recording, paused, processing };

QString toString(RecordingState state);

} // namespace ombrin
