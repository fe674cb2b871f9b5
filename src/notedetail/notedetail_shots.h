#pragma once

namespace ombrin {

// The note screen for ./dev shots: processing, failed, summaries, generating, empty, the
// transcript plain, aligned with speakers and in edit mode, and the playback bar.
void registerNoteDetailShots();

} // namespace ombrin
