#include "platform/secret_store.h"

#include "platform/paths.h"

#include <QEventLoop>

#include <qt6keychain/keychain.h>

namespace ombrin {

namespace {

SecretStore *installedStore = nullptr;

// Runs one keychain job to completion on a local event loop.
bool runJob(QKeychain::Job &job, QString &error)
{
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (job.error() == QKeychain::NoError) {
        error.clear();
        return true;
    }
    error = job.errorString();
    return false;
}

} // namespace

SecretStore &SecretStore::shared()
{
    static KeychainSecretStore keychain;
    return installedStore ? *installedStore : keychain;
}

void SecretStore::setShared(SecretStore *store) { installedStore = store; }

QString KeychainSecretStore::serviceForCurrentHome()
{
    const QString service = QString::fromLatin1(defaultService);
    if (Paths::isolatedHome().isEmpty())
        return service;
    return service + QStringLiteral(".home-") + Paths::homeTag();
}

KeychainSecretStore::KeychainSecretStore(const QString &service)
    : m_service(service)
{
}

bool KeychainSecretStore::save(const QString &account, const QString &secret)
{
    QKeychain::WritePasswordJob job(m_service);
    job.setKey(account);
    job.setTextData(secret);
    if (!runJob(job, m_lastError)) {
        // The secret itself is never logged.
        qWarning("SecretStore: could not save the item \"%s\": %s", qPrintable(account), qPrintable(m_lastError));
        return false;
    }
    m_cache.insert(account, secret);
    return true;
}

std::optional<QString> KeychainSecretStore::load(const QString &account)
{
    if (auto it = m_cache.constFind(account); it != m_cache.cend())
        return *it;
    QKeychain::ReadPasswordJob job(m_service);
    job.setKey(account);
    if (runJob(job, m_lastError)) {
        m_cache.insert(account, job.textData());
        return job.textData();
    }
    if (job.error() == QKeychain::EntryNotFound) {
        m_cache.insert(account, std::nullopt);
    } else {
        qWarning("SecretStore: could not read the item \"%s\": %s", qPrintable(account), qPrintable(m_lastError));
    }
    return std::nullopt;
}

bool KeychainSecretStore::remove(const QString &account)
{
    QKeychain::DeletePasswordJob job(m_service);
    job.setKey(account);
    const bool ok = runJob(job, m_lastError) || job.error() == QKeychain::EntryNotFound;
    if (ok)
        m_cache.insert(account, std::nullopt);
    else
        qWarning("SecretStore: could not delete the item \"%s\": %s", qPrintable(account), qPrintable(m_lastError));
    return ok;
}

bool InMemorySecretStore::save(const QString &account, const QString &secret)
{
    if (failWrites) {
        m_lastError = QStringLiteral(QT_TRID_NOOP("The keyring is locked"));
        return false;
    }
    items.insert(account, secret);
    return true;
}

std::optional<QString> InMemorySecretStore::load(const QString &account)
{
    if (auto it = items.constFind(account); it != items.cend())
        return *it;
    return std::nullopt;
}

bool InMemorySecretStore::remove(const QString &account)
{
    items.remove(account);
    return true;
}

} // namespace ombrin
