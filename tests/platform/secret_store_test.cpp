#include "platform/secret_store.h"

#include "support/temp_home.h"

#include <QUuid>

using namespace ombrin;

namespace {

// The same contract for the test double and the real keyring.
void exerciseStore(SecretStore &store, const QString &account)
{
    EXPECT_FALSE(store.load(account).has_value());
    ASSERT_TRUE(store.save(account, QStringLiteral("first-token"))) << qPrintable(store.lastError());
    EXPECT_EQ(store.load(account), QStringLiteral("first-token"));
    ASSERT_TRUE(store.save(account, QStringLiteral("second-token")));
    EXPECT_EQ(store.load(account), QStringLiteral("second-token"));
    EXPECT_TRUE(store.remove(account));
    EXPECT_FALSE(store.load(account).has_value());
    EXPECT_TRUE(store.remove(account)); // removing nothing is fine
}

TEST(SecretStoreTest, InMemoryDoubleKeepsTheContract)
{
    InMemorySecretStore store;
    exerciseStore(store, QStringLiteral("auth_token"));
    ASSERT_TRUE(store.save(QStringLiteral("auth_token"), QStringLiteral("kept")));
    store.failWrites = true;
    EXPECT_FALSE(store.save(QStringLiteral("auth_token"), QStringLiteral("lost")));
    EXPECT_FALSE(store.lastError().isEmpty());
    EXPECT_EQ(store.load(QStringLiteral("auth_token")), QStringLiteral("kept"));
}

TEST(RealKeyringTest, KeychainStoreKeepsTheContractAgainstGnomeKeyring)
{
    if (qEnvironmentVariableIsEmpty("OMBRIN_TEST_KEYRING"))
        GTEST_SKIP() << "needs the keyring that ./dev test starts";
    const QString account = QStringLiteral("test-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    KeychainSecretStore store;
    exerciseStore(store, account);

    // A second store object (no cache) reads what the first wrote.
    ASSERT_TRUE(store.save(account, QStringLiteral("shared")));
    KeychainSecretStore other;
    EXPECT_EQ(other.load(account), QStringLiteral("shared"));
    EXPECT_TRUE(other.remove(account));
}

} // namespace
