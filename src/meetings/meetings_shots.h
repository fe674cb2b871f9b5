#pragma once

namespace ombrin {

// The meeting screens for ./dev shots (live meeting, rename and languages sheets, link sheet,
// notetaker bot).
void registerMeetingsShots();

} // namespace ombrin
