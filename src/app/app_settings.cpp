/*
 * Looks up each address in the standard preferences on every call and keeps no copy.
 */
#include "app/app_settings.h"

#include "platform/preferences.h"

namespace ombrin {

namespace {

// The fallback is used only when the preferences yield no value for the key.
QString stored(const char *key, const QString &fallback)
{
    return Preferences::standard().string(QString::fromLatin1(key)).value_or(fallback);
}

} // namespace

QString AppSettings::supportEmail() { return stored(supportEmailKey, QStringLiteral("support@tessarine.app")); }

QString AppSettings::privacyPolicyURL() { return stored(privacyPolicyURLKey, QStringLiteral("https://tessarine.app/privacy")); }

QString AppSettings::storeReviewURL() { return stored(storeReviewURLKey, QString()); }

} // namespace ombrin
