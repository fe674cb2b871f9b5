#pragma once

namespace ombrin {

// Adds the onboarding stages and tour pages to the shots registry.
void registerOnboardingShots();

} // namespace ombrin
