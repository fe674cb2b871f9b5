#pragma once

namespace ombrin {

// The chat for ./dev shots: empty with suggestions, a conversation with divider, question and
// answer, thinking, the error alert, the clear confirmation and the translate picker.
void registerChatShots();

} // namespace ombrin
