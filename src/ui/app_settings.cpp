/*
 * Reads the app's contact and web addresses from the standard preferences, each with a built-in
 * default, and vets the store page before it may be opened.
 */
#include "ui/app_settings.h"

#include "platform/preferences.h"

namespace ombrin {

namespace {

// The fallback applies when the preference yields no value; a string that is present but empty is
// returned as it is.
QString stored(const char *key, const QString &fallback)
{
    return Preferences::standard().string(QString::fromLatin1(key)).value_or(fallback);
}

} // namespace

QString AppSettings::supportEmail() { return stored(supportEmailKey, QStringLiteral("support@tessarine.app")); }

QString AppSettings::privacyPolicyURL() { return stored(privacyPolicyURLKey, QStringLiteral("https://tessarine.app/privacy")); }

QString AppSettings::storeReviewURL() { return stored(storeReviewURLKey, QString()); }

QString AppSettings::termsOfServiceURL() { return stored(termsOfServiceURLKey, QStringLiteral("https://tessarine.app/terms")); }

QString AppSettings::websiteURL() { return stored(websiteURLKey, QStringLiteral("https://tessarine.app")); }

std::optional<QUrl> AppSettings::storeReviewPage()
{
    const QString text = storeReviewURL();
    const QUrl page(text);
    // An address typed without a scheme can still be a valid relative QUrl, so validity alone is
    // not enough and the scheme is tested too.
    if (text.isEmpty() || !page.isValid()
        || (page.scheme() != QStringLiteral("https") && page.scheme() != QStringLiteral("http")))
        return std::nullopt;
    return page;
}

} // namespace ombrin
