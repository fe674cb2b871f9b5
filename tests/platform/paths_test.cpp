#include "platform/paths.h"

#include "support/temp_home.h"

#include <QDir>
#include <QScopeGuard>

#include <gtest/gtest.h>

using namespace ombrin;

namespace {

class PathsTest : public test::TempHomeTest
{
};

// Sets (or with nullptr unsets) an environment variable until the end of the scope.
class ScopedEnv
{
public:
    ScopedEnv(const char *name, const char *value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_before(qgetenv(name))
    {
        value ? qputenv(name, value) : qunsetenv(name);
    }
    ~ScopedEnv() { m_had ? qputenv(m_name, m_before) : qunsetenv(m_name); }

private:
    const char *m_name;
    bool m_had;
    QByteArray m_before;
};

TEST_F(PathsTest, ARelativeHomeIsTakenFromTheCurrentFolderWhileRelativeXdgFoldersAreIgnored)
{
    struct Case
    {
        const char *name;
        const char *ombrinHome, *xdgData, *xdgConfig;
        // Below the current folder ("cwd/"), the person's home ("~/") or as they are.
        const char *dataHome, *configHome;
    };
    const Case cases[] = {
        {"relative home", "home1", nullptr, nullptr, "cwd/home1/.local/share", "cwd/home1/.config"},
        {"relative home with dots and non-ASCII", "./a/../Zuhause ü", "/elsewhere/data", nullptr,
         "cwd/Zuhause ü/.local/share", "cwd/Zuhause ü/.config"},
        {"absolute home", "/srv/ombrin-home", nullptr, nullptr, "/srv/ombrin-home/.local/share",
         "/srv/ombrin-home/.config"},
        {"relative XDG folders", nullptr, "data", "./config", "~/.local/share", "~/.config"},
        {"absolute XDG folders", nullptr, "/xdg/data", "/xdg/config", "/xdg/data", "/xdg/config"},
    };
    const QString cwd = home() + QStringLiteral("/cwd");
    const QString person = home() + QStringLiteral("/person");
    ASSERT_TRUE(QDir().mkpath(cwd));
    const QString before = QDir::currentPath();
    const auto restore = qScopeGuard([before] { QDir::setCurrent(before); });
    ASSERT_TRUE(QDir::setCurrent(cwd));
    // Whatever a row resolves to, nothing reaches the real home.
    const ScopedEnv personHome("HOME", QFile::encodeName(person).constData());
    const auto expected = [&](const char *path) {
        QString text = QString::fromUtf8(path);
        if (text.startsWith(QStringLiteral("cwd/")))
            return cwd + text.mid(3);
        if (text.startsWith(QStringLiteral("~/")))
            return person + text.mid(1);
        return text;
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ScopedEnv ombrinHome("OMBRIN_HOME", c.ombrinHome);
        const ScopedEnv xdgData("XDG_DATA_HOME", c.xdgData);
        const ScopedEnv xdgConfig("XDG_CONFIG_HOME", c.xdgConfig);
        EXPECT_EQ(Paths::dataHome(), expected(c.dataHome));
        EXPECT_EQ(Paths::configHome(), expected(c.configHome));
        // A run in a home of its own is told apart (its secrets, its socket) also when it was named relatively.
        EXPECT_EQ(Paths::isolatedHome().isEmpty(), c.ombrinHome == nullptr);
    }
}

} // namespace
