#pragma once

namespace ombrin {

// The AI hub for ./dev shots: each tab with and without favourites and tools, the hub as a cover,
// the new-tool sheet (empty, filled, editing), the slim slider's states and the AI result share sheet.
void registerAIHubShots();

} // namespace ombrin
