#pragma once

#include <QString>

#include <optional>

namespace ombrin {

// Short secret texts by account name ("auth_token", the calendar tokens), kept in the program's
// secure store (the Secret Service through SecretStore). Results are reported, never thrown.
class KeychainStore
{
public:
    static constexpr const char *authTokenAccount = "auth_token";

    // Stores or replaces the value in place: a failed write leaves the old value untouched.
    static bool save(const QString &value, const QString &account);
    static std::optional<QString> load(const QString &account);
    // True when the item was removed or did not exist.
    static bool remove(const QString &account);
};

} // namespace ombrin
