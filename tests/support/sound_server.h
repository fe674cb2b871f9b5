#pragma once

#include <QList>

#include <optional>

namespace ombrin::test {

// The playback streams this process has open on the sound server (the PulseAudio sink inputs whose
// client is this process), in pactl's order: true for one that plays, false for one that is corked
// (paused); nothing when pactl could not tell. Other test programs share the test services' sound
// server, so only this process's streams count.
std::optional<QList<bool>> ownPlaybackStreams();

} // namespace ombrin::test
