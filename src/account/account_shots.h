#pragma once

namespace ombrin {

// Adds the sign-in gate and its steps to the shots registry.
void registerAccountShots();

} // namespace ombrin
