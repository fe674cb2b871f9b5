#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace ombrin {

// Addresses the shell opens, kept as standard preferences with default values so a build for
// another service can change them without code.
struct AppSettings
{
    static constexpr const char *supportEmailKey = "supportEmail";
    static constexpr const char *privacyPolicyURLKey = "privacyPolicyURL";
    // The store page "Loving it" opens; empty (the default) opens nothing.
    static constexpr const char *storeReviewURLKey = "storeReviewURL";
    static constexpr const char *termsOfServiceURLKey = "termsOfServiceURL";
    // The maker's web site, the address the settings' share row hands on.
    static constexpr const char *websiteURLKey = "websiteURL";

    static QString supportEmail();
    static QString privacyPolicyURL();
    static QString storeReviewURL();
    static QString termsOfServiceURL();
    static QString websiteURL();
    // The store page as a web address to open, or nothing when none is set or it is not http(s).
    static std::optional<QUrl> storeReviewPage();
};

} // namespace ombrin
