// The device identity and the account session: both live in the preferences and the secure store.
#include "backend/api_client.h"

#include "backend/keychain_store.h"
#include "platform/clock.h"
#include "platform/preferences.h"

#include <QUuid>

namespace ombrin {

namespace {

const QString deviceIDKey = QStringLiteral("device_id");
const QString authTokenAccount = QLatin1String(KeychainStore::authTokenAccount);

QString makeDeviceID()
{
    const qint64 seconds = Clock::shared().now().toSecsSinceEpoch();
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() + QLatin1Char('-') + QString::number(seconds);
}

} // namespace

QString APIClient::deviceID()
{
    Preferences &prefs = Preferences::standard();
    if (const auto stored = prefs.string(deviceIDKey))
        return *stored;
    const QString id = makeDeviceID();
    prefs.setString(deviceIDKey, id);
    return id;
}

void APIClient::saveAccountAuth(const AccountAuthResponse &reply)
{
    KeychainStore::save(reply.token, authTokenAccount);
    Preferences &prefs = Preferences::standard();
    prefs.setString(QStringLiteral("user_id"), reply.user_id);
    // Only what the reply holds is written: an earlier email or first name survives.
    if (reply.email)
        prefs.setString(QStringLiteral("account_email"), *reply.email);
    if (reply.first_name)
        prefs.setString(QStringLiteral("account_first_name"), *reply.first_name);
}

bool APIClient::accountSignedIn()
{
    return Preferences::standard().string(QStringLiteral("account_email")).has_value();
}

void APIClient::endAccountSession()
{
    Preferences &prefs = Preferences::standard();
    Preferences::Batch batch(prefs);
    prefs.remove(QStringLiteral("account_email"));
    prefs.remove(QStringLiteral("account_first_name"));
    prefs.remove(QStringLiteral("user_id"));
    prefs.setString(deviceIDKey, makeDeviceID());
    KeychainStore::remove(authTokenAccount);
}

QCoro::Task<QString> APIClient::signOut()
{
    // Everything before the registration is done at once and never undone: a failed
    // registration leaves the device signed out, and the next request registers it.
    endAccountSession();
    const AuthResponse reply = co_await registerDevice();
    co_return reply.user_id;
}

void APIClient::migrateLegacyToken()
{
    Preferences &prefs = Preferences::standard();
    const auto legacy = prefs.string(QStringLiteral("auth_token"));
    if (!legacy)
        return;
    // Kept in the preferences when the secure store refuses it, so the move is tried again.
    if (KeychainStore::save(*legacy, authTokenAccount))
        prefs.remove(QStringLiteral("auth_token"));
}

} // namespace ombrin
