#pragma once

#include <QHash>
#include <QString>

#include <optional>

namespace ombrin {

// Secure storage of text secrets by account name. Synchronous to callers.
class SecretStore
{
public:
    virtual ~SecretStore() = default;

    // The program's store (the keyring, under the service of the home the program started in); tests
    // install a double.
    static SecretStore &shared();
    // Not owned; nullptr restores the keyring store.
    static void setShared(SecretStore *store);

    // Writes or overwrites in place; false (and lastError) when the secret could not be kept.
    virtual bool save(const QString &account, const QString &secret) = 0;
    // Nothing when the account holds no secret or the store cannot be read.
    virtual std::optional<QString> load(const QString &account) = 0;
    // True when the account holds no secret afterwards.
    virtual bool remove(const QString &account) = 0;

    QString lastError() const { return m_lastError; }

protected:
    QString m_lastError;
};

// The Secret Service (gnome-keyring, KWallet) through QtKeychain; never a plaintext fallback.
// Reads are cached in memory for the life of the object.
class KeychainSecretStore final : public SecretStore
{
public:
    static constexpr const char *defaultService = "com.tessarine.app";

    explicit KeychainSecretStore(const QString &service = serviceForCurrentHome());

    // The service the items of the current home are kept under: the program's own, or with $OMBRIN_HOME
    // set, one of that home alone, so a run in another home never reads or replaces the person's token.
    static QString serviceForCurrentHome();

    bool save(const QString &account, const QString &secret) override;
    std::optional<QString> load(const QString &account) override;
    bool remove(const QString &account) override;

private:
    QString m_service;
    QHash<QString, std::optional<QString>> m_cache;
};

// In memory only, for tests. failWrites makes every save fail as a locked keyring would.
class InMemorySecretStore final : public SecretStore
{
public:
    bool save(const QString &account, const QString &secret) override;
    std::optional<QString> load(const QString &account) override;
    bool remove(const QString &account) override;

    bool failWrites = false;
    QHash<QString, QString> items;
};

} // namespace ombrin
