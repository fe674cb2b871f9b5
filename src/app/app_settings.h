#pragma once

#include <QString>

namespace ombrin {

// Addresses the shell opens, kept as standard preferences with default values so a build for
// another service can change them without code.
struct AppSettings
{
    static constexpr const char *supportEmailKey = "supportEmail";
    static constexpr const char *privacyPolicyURLKey = "privacyPolicyURL";
    // The store page "Loving it" opens; empty (the default) opens nothing.
    static constexpr const char *storeReviewURLKey = "storeReviewURL";

    static QString supportEmail();
    static QString privacyPolicyURL();
    static QString storeReviewURL();
};

} // namespace ombrin
