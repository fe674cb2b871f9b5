#pragma once

#include <optional>

namespace ombrin::test {

// How many playback streams this process has open on the sound server (the PulseAudio sink inputs
// whose client is this process), as pactl lists them; nothing when pactl could not tell. Other test
// programs share the test services' sound server, so only this process's streams count.
std::optional<int> ownPlaybackStreams();

} // namespace ombrin::test
