#pragma once

namespace ombrin {

// Adds the settings screen, its pages, the two forms and the delete alerts to the shots registry.
void registerSettingsShots();

} // namespace ombrin
