#include "backend_test.h"

#include "backend/keychain_store.h"

#include "support/requirements.h"

#include <QRegularExpression>
#include <QUuid>

using namespace ombrin;
using namespace ombrin::test;

namespace {

const QString POST = QStringLiteral("POST");
const QString registerPath = QStringLiteral("/api/v1/auth/register");

class AccountSessionTest : public BackendVirtualTimeTest
{
};

TEST_F(AccountSessionTest, DeviceIdIsMadeOnceAndKept)
{
    const QString id = APIClient::deviceID();
    const auto match = QRegularExpression(QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}-(\\d+)$")).match(id);
    ASSERT_TRUE(match.hasMatch()) << id.toStdString();
    EXPECT_EQ(match.captured(1).toLongLong(), clock().now().toSecsSinceEpoch());
    EXPECT_EQ(prefs().string(QStringLiteral("device_id")), id);
    clock().advance(std::chrono::seconds(5));
    EXPECT_EQ(APIClient::deviceID(), id);
    // A stored value of any form is returned unchanged.
    prefs().setString(QStringLiteral("device_id"), QStringLiteral("legacy"));
    EXPECT_EQ(APIClient::deviceID(), QStringLiteral("legacy"));
}

TEST_F(AccountSessionTest, SignOutForgetsTheAccountAndRegistersANewDevice)
{
    backend.acceptRegistrations();
    storeToken(QStringLiteral("account-token"));
    prefs().setString(QStringLiteral("account_email"), QStringLiteral("a@b.c"));
    prefs().setString(QStringLiteral("account_first_name"), QStringLiteral("Ada"));
    prefs().setString(QStringLiteral("user_id"), QStringLiteral("account-user"));
    const QString oldDevice = APIClient::deviceID();
    clock().advance(std::chrono::seconds(10));

    EXPECT_EQ(await(client.signOut()), QStringLiteral("user-1"));
    EXPECT_FALSE(prefs().contains(QStringLiteral("account_email")));
    EXPECT_FALSE(prefs().contains(QStringLiteral("account_first_name")));
    EXPECT_EQ(prefs().string(QStringLiteral("user_id")), QStringLiteral("user-1"));
    EXPECT_EQ(storedToken(), QStringLiteral("token-1"));
    const QString newDevice = APIClient::deviceID();
    EXPECT_NE(newDevice, oldDevice);
    const auto sent = backend.requests(POST, registerPath);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].json().value(QStringLiteral("device_id")).toString(), newDevice);
    EXPECT_FALSE(sent[0].hasHeader(QStringLiteral("Authorization")));
}

TEST_F(AccountSessionTest, FailedRegistrationAtSignOutLeavesTheDeviceSignedOut)
{
    backend.on(POST, registerPath, ScriptedReply::detail(503, QStringLiteral("down")));
    storeToken(QStringLiteral("account-token"));
    prefs().setString(QStringLiteral("account_email"), QStringLiteral("a@b.c"));
    prefs().setString(QStringLiteral("user_id"), QStringLiteral("account-user"));
    EXPECT_EQ(apiErrorOf(client.signOut())->kind(), APIError::Kind::ServiceUnavailable);
    EXPECT_FALSE(storedToken());
    EXPECT_FALSE(prefs().contains(QStringLiteral("user_id")));
    EXPECT_FALSE(prefs().contains(QStringLiteral("account_email")));
}

TEST_F(AccountSessionTest, AnAccountWithoutItsTokenIsSignedOutBeforeAGuestRegisters)
{
    // As a device was left once its account's token had been refused by an earlier version.
    backend.acceptRegistrations();
    prefs().setString(QStringLiteral("account_email"), QStringLiteral("a@b.c"));
    prefs().setString(QStringLiteral("account_first_name"), QStringLiteral("Ada"));
    prefs().setString(QStringLiteral("user_id"), QStringLiteral("account-user"));
    const QString oldDevice = APIClient::deviceID();
    EXPECT_EQ(await(client.ensureUserID()), QStringLiteral("user-1"));
    EXPECT_FALSE(prefs().contains(QStringLiteral("account_email")));
    EXPECT_FALSE(prefs().contains(QStringLiteral("account_first_name")));
    EXPECT_EQ(storedToken(), QStringLiteral("token-1"));
    const auto sent = backend.requests(POST, registerPath);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].json().value(QStringLiteral("device_id")).toString(), oldDevice);
}

TEST_F(AccountSessionTest, SavingASessionKeepsEarlierNamesWhenTheReplyOmitsThem)
{
    prefs().setString(QStringLiteral("account_email"), QStringLiteral("old@b.c"));
    prefs().setString(QStringLiteral("account_first_name"), QStringLiteral("Ada"));
    APIClient::saveAccountAuth({QStringLiteral("t"), QStringLiteral("u"), QStringLiteral("new@b.c"), std::nullopt});
    EXPECT_EQ(storedToken(), QStringLiteral("t"));
    EXPECT_EQ(prefs().string(QStringLiteral("user_id")), QStringLiteral("u"));
    EXPECT_EQ(prefs().string(QStringLiteral("account_email")), QStringLiteral("new@b.c"));
    EXPECT_EQ(prefs().string(QStringLiteral("account_first_name")), QStringLiteral("Ada"));
}

TEST_F(AccountSessionTest, LegacyTokenMovesOnlyWhenTheSecureStoreTakesIt)
{
    prefs().setString(QStringLiteral("auth_token"), QStringLiteral("legacy"));
    secrets().failWrites = true;
    APIClient::migrateLegacyToken();
    EXPECT_EQ(prefs().string(QStringLiteral("auth_token")), QStringLiteral("legacy"));
    EXPECT_FALSE(storedToken());

    secrets().failWrites = false;
    storeToken(QStringLiteral("newer"));
    APIClient::migrateLegacyToken();
    EXPECT_FALSE(prefs().contains(QStringLiteral("auth_token")));
    EXPECT_EQ(storedToken(), QStringLiteral("legacy")); // the move overwrites
}

TEST_F(AccountSessionTest, FailedTokenWriteKeepsTheOldToken)
{
    storeToken(QStringLiteral("old"));
    secrets().failWrites = true;
    EXPECT_FALSE(KeychainStore::save(QStringLiteral("new"), QStringLiteral("auth_token")));
    EXPECT_EQ(KeychainStore::load(QStringLiteral("auth_token")), QStringLiteral("old"));
    secrets().failWrites = false;
    EXPECT_TRUE(KeychainStore::save(QStringLiteral("new"), QStringLiteral("auth_token")));
    EXPECT_TRUE(KeychainStore::save(QStringLiteral("g"), QStringLiteral("gcal_refresh_token")));
    EXPECT_TRUE(KeychainStore::remove(QStringLiteral("auth_token")));
    EXPECT_TRUE(KeychainStore::remove(QStringLiteral("auth_token")));
    EXPECT_FALSE(KeychainStore::load(QStringLiteral("auth_token")));
    EXPECT_EQ(KeychainStore::load(QStringLiteral("gcal_refresh_token")), QStringLiteral("g"));
}

// The session through the real Secret Service (gnome-keyring started by the test script).
class RealKeyringSessionTest : public BackendTest
{
};

TEST_F(RealKeyringSessionTest, SignInAndSignOutKeepTheTokenInTheKeyring)
{
    OMBRIN_REQUIRE(::ombrin::test::hasTestKeyring(), "the test keyring");
    const QString service = QStringLiteral("com.tessarine.test-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    KeychainSecretStore keyring(service);
    SecretStore::setShared(&keyring);
    backend.acceptRegistrations();
    backend.on(POST, QStringLiteral("/api/v1/auth/email/verify"),
               ScriptedReply::json({{QStringLiteral("token"), QStringLiteral("account-token")},
                                    {QStringLiteral("user_id"), QStringLiteral("acct")},
                                    {QStringLiteral("email"), QStringLiteral("a@b.c")}}));
    backend.on(QStringLiteral("GET"), QStringLiteral("/api/v1/meeting/b1"),
               ScriptedReply::json({{QStringLiteral("bot_id"), QStringLiteral("b1")}, {QStringLiteral("status"), QStringLiteral("done")},
                                    {QStringLiteral("transcript"), QString()}, {QStringLiteral("duration"), 1}}));

    await(client.verifyEmailCode(QStringLiteral("a@b.c"), QStringLiteral("123456")));
    // A fresh reader (no cache) finds the token in the keyring.
    EXPECT_EQ(KeychainSecretStore(service).load(QStringLiteral("auth_token")), QStringLiteral("account-token"));
    await(client.meetingStatus(QStringLiteral("b1")));
    EXPECT_EQ(backend.requests(QStringLiteral("GET"), QStringLiteral("/api/v1/meeting/b1"))[0].header(QStringLiteral("Authorization")),
              "Bearer account-token");

    await(client.signOut());
    EXPECT_EQ(KeychainSecretStore(service).load(QStringLiteral("auth_token")), QStringLiteral("token-1"));
    EXPECT_FALSE(prefs().contains(QStringLiteral("account_email")));

    EXPECT_TRUE(keyring.remove(QStringLiteral("auth_token")));
    SecretStore::setShared(&secrets());
}

} // namespace
