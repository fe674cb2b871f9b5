#pragma once

#include "store/legacy_note.h"

namespace ombrin {

// The sample note a new user finds in the list (stored once by the application shell).
LegacyNote welcomeNote();

} // namespace ombrin
