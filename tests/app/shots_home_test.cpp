// The pictures (Tessarine --shots) delete all data and write sample notes: the person's own home and keyring
// must come through such a run untouched, even when it is started without a home of its own.
#include "platform/preferences.h"
#include "platform/secret_store.h"

#include "support/requirements.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace ombrin {
namespace {

// Every file of the program's data and preferences below home, by relative path, with its bytes. (Other
// programs, the sound server's client for one, keep their own files in the home too.)
std::map<std::string, std::string> snapshot(const QString &home)
{
    std::map<std::string, std::string> files;
    for (const QString &dir : {home + QStringLiteral("/.local/share"), home + QStringLiteral("/.config/Ombrin")}) {
        QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            files[QDir(home).relativeFilePath(path).toStdString()] =
                file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string("<unreadable>");
        }
    }
    return files;
}

TEST(RealShotsTest, PicturesLeaveThePersonsTokensStoreAndPreferencesAlone)
{
#ifndef OMBRIN_PROGRAM
    OMBRIN_REQUIRE(false, "the program (not built)");
#else
    OMBRIN_REQUIRE(::ombrin::test::hasTestKeyring(), "the test keyring");
    // The person: their own home with preferences, and their tokens in the keyring under the program's service.
    QTemporaryDir person;
    ASSERT_TRUE(person.isValid());
    ASSERT_TRUE(QDir().mkpath(person.path() + QStringLiteral("/.config/Ombrin")));
    Preferences(person.path() + QStringLiteral("/.config/Ombrin/preferences.json"))
        .setString(QStringLiteral("account_email"), QStringLiteral("person@example.org"));
    const QStringList accounts = {QStringLiteral("auth_token"), QStringLiteral("gcal_access_token"),
                                  QStringLiteral("gcal_refresh_token")};
    KeychainSecretStore keyring(QString::fromLatin1(KeychainSecretStore::defaultService));
    for (const QString &account : accounts)
        ASSERT_TRUE(keyring.save(account, account + QStringLiteral("-of-the-person"))) << qPrintable(keyring.lastError());
    const auto before = snapshot(person.path());
    ASSERT_EQ(before.size(), 1u);

    // Started as a person would start it: no OMBRIN_HOME, their HOME.
    QTemporaryDir pictures;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("OMBRIN_HOME"));
    env.remove(QStringLiteral("XDG_DATA_HOME"));
    env.remove(QStringLiteral("XDG_CONFIG_HOME"));
    env.insert(QStringLiteral("HOME"), person.path());
    QProcess program;
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(QStringLiteral(OMBRIN_PROGRAM),
                  {QStringLiteral("--shots"), pictures.path(), QStringLiteral("--only"), QStringLiteral("settings_delete")});
    ASSERT_TRUE(program.waitForStarted());
    ASSERT_TRUE(program.waitForFinished(300000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    // The delete-all pictures were taken.
    EXPECT_TRUE(QFile::exists(pictures.path() + QStringLiteral("/settings_delete_2_deleted.png")));

    const auto after = snapshot(person.path());
    EXPECT_EQ(after, before);
    KeychainSecretStore fresh(QString::fromLatin1(KeychainSecretStore::defaultService));
    for (const QString &account : accounts) {
        EXPECT_EQ(fresh.load(account), account + QStringLiteral("-of-the-person")) << qPrintable(account);
        fresh.remove(account);
    }
#endif
}

} // namespace
} // namespace ombrin
