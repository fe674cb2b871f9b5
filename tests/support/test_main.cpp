// The main() of every test program: a QApplication on the offscreen platform, a private home,
// an in-memory secret store unless a test installs another, and a failure on any Qt painting
// warning, on any connection that would leave this machine, on a program a test started that outlives the test
// and on a request or a timer of the program that a test leaves running; a little before CTest's time-out it names
// the case still running instead. A run in which every case was
// skipped ends with OMBRIN_TEST_SKIP_CODE, which CTest reports as skipped: counted as passed, a
// program that could run nothing would look like one that did. A run that passed cases beside
// skipped ones passes, and names the skipped ones at its end: a skip never hides the cases that ran.
#include "platform/fonts.h"
#include "platform/paths.h"
#include "platform/preferences.h"
#include "platform/qt_thread_ends.h"
#include "platform/secret_store.h"
#include "support/leftover_work.h"
#include "support/loopback_only.h"
#include "support/paint_warnings.h"
#include "support/started_programs.h"
#include "support/time_limit.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <cstdio>

int main(int argc, char **argv)
{
    // First: a start that a busy machine makes slow, or one that hangs, ends before CTest's kill all the same.
    ombrin::test::failBeforeCTestTimeOut();
    // Before any D-Bus use: the exit waits for the threads Qt ends during it.
    ombrin::QtThreadEnds::awaitAtExit();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("OMBRIN_HOME", home.path().toUtf8());

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessarine"));
    // Qt's own settings (file dialogs' history) stay in the private home, not the developer's.
    ombrin::Paths::keepQtSettingsPrivate();
    ombrin::test::allowOnlyLoopbackConnections();
    // The program's faces, as its start loads them: what they write and keep from the console is in
    // force under every case's own message handler.
    ombrin::Fonts::load();
    ::testing::InitGoogleMock(&argc, argv);
    ombrin::test::installPaintWarningCheck();
    // Before the leftover check, so a case's programs are ended before the guard is settled.
    ombrin::test::settleTurnedAwayConnectionsAfterEachTest();
    ombrin::test::endLeftoverProgramsAfterEachTest();
    ombrin::test::failCasesThatLeaveWorkAfterEachTest();

    ombrin::InMemorySecretStore secrets;
    ombrin::SecretStore::setShared(&secrets);
    int rc = RUN_ALL_TESTS();
    // What the last case let go to the event loop (a player's stopped output) goes while the
    // application still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const int turnedAway = ombrin::test::turnedAwayProgramConnections();
    // What the program's own end (a suite's last teardown, a static) left running.
    for (const std::string &program : ombrin::test::endLeftoverPrograms()) {
        std::fprintf(stderr, "a program started by the tests was still running at the end, and was ended now: %s\n",
                     program.c_str());
        rc = 1;
    }
    // And what those programs asked of the guard once no test was left to fail (each report printed).
    ombrin::test::settleTurnedAwayConnections();
    if (ombrin::test::turnedAwayProgramConnections() > turnedAway)
        rc = 1;
    ombrin::SecretStore::setShared(nullptr);
    ombrin::Preferences::resetShared();
    const ::testing::UnitTest &run = *::testing::UnitTest::GetInstance();
    if (rc == 0 && run.skipped_test_count() > 0 && run.successful_test_count() == 0)
        return OMBRIN_TEST_SKIP_CODE;
    return rc;
}
