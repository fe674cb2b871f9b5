#pragma once

namespace ombrin {

// The notes list, its sheets and the share sheet and dialog, for ./dev shots.
void registerLibraryShots();

} // namespace ombrin
