#include "platform/paths.h"

#include "support/temp_home.h"

#include <QDir>
#include <QFileDialog>
#include <QScopeGuard>

#include <gtest/gtest.h>

#include <sys/stat.h>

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

unsigned modeOf(const QString &path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// A home given as a folder that holds the person's own files ("." in their home): the program makes its
// folders there private, and leaves the person's folders as they were.
TEST_F(PathsTest, OnlyTheProgramsOwnFoldersAreMadePrivate)
{
    const mode_t umaskBefore = ::umask(022);
    const auto restore = qScopeGuard([umaskBefore] { ::umask(umaskBefore); });
    const struct
    {
        const char *name;
        bool personHasTmp;
    } cases[] = {{"the person's tmp", true}, {"no tmp yet", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString root = home() + QLatin1Char('/') + QLatin1String(c.name);
        ASSERT_TRUE(QDir().mkpath(root));
        if (c.personHasTmp) {
            ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/tmp")));
            ASSERT_EQ(::chmod(QFile::encodeName(root + QStringLiteral("/tmp")).constData(), 0755), 0);
        }
        const ScopedEnv ombrinHome("OMBRIN_HOME", QFile::encodeName(root).constData());
        EXPECT_EQ(Paths::temporaryExportDir(), root + QStringLiteral("/tmp/exports"));
        EXPECT_EQ(modeOf(root + QStringLiteral("/tmp")), c.personHasTmp ? 0755u : 0700u);
        EXPECT_EQ(modeOf(root + QStringLiteral("/tmp/exports")), 0700u);
    }
}

// What Qt writes for the program is the person's data too: a file dialog's history (the last folder
// visited) stays in the program's home and is the owner's alone.
TEST_F(PathsTest, QtsFileDialogHistoryIsPrivate)
{
    const mode_t umaskBefore = ::umask(022);
    const auto restore = qScopeGuard([umaskBefore] { ::umask(umaskBefore); });
    Paths::protectPrivateData();
    const QString visited = home() + QStringLiteral("/Aufnahmen");
    ASSERT_TRUE(QDir().mkpath(visited));
    {
        QFileDialog dialog(nullptr, QStringLiteral("Upload audio"), visited);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAttribute(Qt::WA_DontShowOnScreen);
        dialog.show();
        dialog.reject();
    }
    const QString written = home() + QStringLiteral("/.config/QtProject.conf");
    QFile file(written);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("Aufnahmen")) << "the dialog's history is written here";
    EXPECT_EQ(modeOf(written), 0600u);
}

} // namespace
