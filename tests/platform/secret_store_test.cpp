#include "platform/secret_store.h"

#include "support/requirements.h"
#include "support/temp_home.h"

#include <QTemporaryDir>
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
    OMBRIN_REQUIRE(::ombrin::test::hasTestKeyring(), "the test keyring");
    const QString account = QStringLiteral("test-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    KeychainSecretStore store;
    exerciseStore(store, account);

    // A second store object (no cache) reads what the first wrote.
    ASSERT_TRUE(store.save(account, QStringLiteral("shared")));
    KeychainSecretStore other;
    EXPECT_EQ(other.load(account), QStringLiteral("shared"));
    EXPECT_TRUE(other.remove(account));
}

// A run in its own home (the demo, the pictures, a test) keeps its secrets apart from the person's: it
// neither finds the person's token nor replaces it, and two such homes are apart from each other too.
TEST(RealKeyringTest, ARunInItsOwnHomeNeverReadsOrReplacesThePersonsToken)
{
    OMBRIN_REQUIRE(::ombrin::test::hasTestKeyring(), "the test keyring");
    const QByteArray testHome = qgetenv("OMBRIN_HOME");
    const QString account = QStringLiteral("token-") + QUuid::createUuid().toString(QUuid::WithoutBraces);

    qunsetenv("OMBRIN_HOME");
    EXPECT_EQ(KeychainSecretStore::serviceForCurrentHome(), QLatin1String(KeychainSecretStore::defaultService));
    KeychainSecretStore person;
    ASSERT_TRUE(person.save(account, QStringLiteral("person-token"))) << qPrintable(person.lastError());

    QTemporaryDir demoHome;
    qputenv("OMBRIN_HOME", QFile::encodeName(demoHome.path()));
    KeychainSecretStore demo;
    EXPECT_FALSE(demo.load(account).has_value());
    ASSERT_TRUE(demo.save(account, QStringLiteral("stand-in-token")));
    QTemporaryDir otherHome;
    qputenv("OMBRIN_HOME", QFile::encodeName(otherHome.path()));
    EXPECT_FALSE(KeychainSecretStore().load(account).has_value());
    qputenv("OMBRIN_HOME", QFile::encodeName(demoHome.path()));
    EXPECT_EQ(KeychainSecretStore().load(account), QStringLiteral("stand-in-token"));
    EXPECT_TRUE(demo.remove(account));

    qunsetenv("OMBRIN_HOME");
    KeychainSecretStore again;
    EXPECT_EQ(again.load(account), QStringLiteral("person-token"));
    EXPECT_TRUE(again.remove(account));
    qputenv("OMBRIN_HOME", testHome);
}

} // namespace
