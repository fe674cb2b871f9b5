#include "backend/keychain_store.h"

#include "platform/secret_store.h"

namespace ombrin {

bool KeychainStore::save(const QString &value, const QString &account)
{
    // No delete before the write: the secure store overwrites in place, so a write that fails
    // (locked keyring) never loses the token already stored.
    return SecretStore::shared().save(account, value);
}

std::optional<QString> KeychainStore::load(const QString &account)
{
    return SecretStore::shared().load(account);
}

bool KeychainStore::remove(const QString &account)
{
    return SecretStore::shared().remove(account);
}

} // namespace ombrin
