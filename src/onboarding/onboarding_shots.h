#pragma once

#include <QSize>

namespace ombrin {

// Adds the onboarding stages and tour pages to the shots registry, each also at the window's
// smallest size.
void registerOnboardingShots(QSize minimumWindow);

} // namespace ombrin
