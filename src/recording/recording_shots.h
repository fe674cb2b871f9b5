#pragma once

namespace ombrin {

// The recording screens for ./dev shots (themes, waveforms, record, processing, inline stages).
void registerRecordingShots();

} // namespace ombrin
