#pragma once

namespace ombrin {

struct AppServices;

// Adds the window (light and dark), each gate stage, the review card and the storage alert.
void registerAppShots(AppServices &services);

} // namespace ombrin
