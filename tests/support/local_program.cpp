#include "support/local_program.h"

#include "platform/paths.h"
#include "platform/preferences.h"
#include "support/fake_backend.h"
#include "support/loopback_only.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace ombrin::test {

FakeBackend &programStandIn()
{
    // Lives to the end of the test program: a program a test started may still be talking to it.
    static FakeBackend *const standIn = [] {
        auto *backend = new FakeBackend;
        backend->acceptRegistrations();
        return backend;
    }();
    return *standIn;
}

void startOnThisMachine(QProcess &process, const QString &program, const QStringList &arguments)
{
    keepOnThisMachine(process);
    process.start(program, arguments);
}

void keepOnThisMachine(QProcess &process)
{
    QProcessEnvironment environment =
        process.processEnvironment().isEmpty() ? QProcessEnvironment::systemEnvironment() : process.processEnvironment();
    // An environment a test made of its own still sends everything that would leave the machine to the guard.
    environment.insert(offMachineGuardEnvironment());
    process.setProcessEnvironment(environment);
    const QString named = environment.value(QStringLiteral("OMBRIN_HOME"));
    EXPECT_FALSE(named.isEmpty()) << "a program started by a test runs in a home of its own";
    if (!named.isEmpty()) {
        const QString folder = process.workingDirectory().isEmpty() ? QDir::currentPath() : process.workingDirectory();
        const QString home = QDir::cleanPath(QDir(folder).absoluteFilePath(named));
        // Where Preferences::standardFilePath() lies in that home.
        const QString file = home + QStringLiteral("/.config/Ombrin/preferences.json");
        Paths::makePrivateDir(QFileInfo(file).path());
        Preferences preferences(file);
        if (!preferences.contains(QStringLiteral("api_base_url")))
            preferences.setString(QStringLiteral("api_base_url"), programStandIn().baseUrl());
    }
}

} // namespace ombrin::test
