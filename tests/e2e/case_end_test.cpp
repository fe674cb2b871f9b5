// A case of the real window that ends while the program still asks something of its stand-in leaves nothing of
// it to the case after it. A note with a transcript and no summary asks for one a moment after its screen shows,
// and that request first waits for the device's registration; one left waiting past the case's end went on in
// the next case: the registration's token was kept in that case's store and the summary was asked of that case's
// address (the built-in host, in a case without a stand-in).
#include "app/shell_state.h"
#include "backend/api_client.h"
#include "backend/keychain_store.h"
#include "platform/preferences.h"
#include "platform/request_in_flight.h"
#include "store/notes_view_model.h"

#include "e2e/real_window.h"
#include "support/async.h"
#include "support/fake_backend.h"

#include <gmock/gmock.h>

namespace ombrin {
namespace {

using namespace std::chrono_literals;
using ::testing::Contains;
using ::testing::IsEmpty;

const QString registerPath = QStringLiteral("/api/v1/auth/register");
const QString summaryPath = QStringLiteral("/api/v1/ai/action");

// One case of the window, run by hand, so that the case after it runs in the same program, as cases do. Made, it
// has run its SetUp; gone, its TearDown, however the case ended (a failed assertion returns at once), so the
// shared stores never point at its objects once they are destroyed.
class WindowCase : public test::RealWindowTest
{
public:
    WindowCase() { SetUp(); }
    ~WindowCase() override { TearDown(); }
    using RealWindowTest::backend;
    using RealWindowTest::openWindow;
    using RealWindowTest::startup;
    using RealWindowTest::window;
    void TestBody() override {}
};

TEST(CaseEndTest, ACaseEndingWhileItsNoteWaitsForASummaryLeavesNothingToTheNextCase)
{
    {
        WindowCase before;
        // The stand-in answers the registration only as it goes, at the case's end.
        before.backend->handle(QStringLiteral("POST"), registerPath, [](const test::RecordedRequest &) {
            test::ScriptedReply reply = test::ScriptedReply::json(
                {{QStringLiteral("token"), QStringLiteral("token-of-the-case-before")},
                 {QStringLiteral("user_id"), QStringLiteral("user-of-the-case-before")}});
            reply.stall = true;
            return reply;
        });
        before.openWindow();
        LegacyNote note;
        note.id = QUuid::createUuid();
        note.title = QStringLiteral("Standup");
        note.transcript = QStringLiteral("We agreed to ship on Friday.");
        note.transcriptionStatus = QStringLiteral("success");
        note.createdAt = note.updatedAt = Clock::shared().now();
        before.startup->services().notes.addNote(note);
        before.window->state().setNoteSelection(note.id);
        // The note's first summary has asked, and waits for the registration as the case ends.
        ASSERT_TRUE(before.backend->waitForRequests(QStringLiteral("POST"), registerPath, 1, 10s));
        ASSERT_THAT(RequestInFlight::all(), Contains(QStringLiteral("POST ") + summaryPath));
    }
    EXPECT_THAT(RequestInFlight::all(), IsEmpty());

    WindowCase after;
    // The next case's registration is its own stand-in's, and its store holds that stand-in's token and user.
    EXPECT_NO_THROW(test::await(APIClient::shared().ensureRegistered()));
    EXPECT_EQ(after.backend->count(QStringLiteral("POST"), registerPath), 1);
    EXPECT_EQ(KeychainStore::load(QLatin1String(KeychainStore::authTokenAccount)), QStringLiteral("token-1"));
    EXPECT_EQ(Preferences::standard().string(QStringLiteral("user_id")), QStringLiteral("user-1"));
    // Whatever was still on its way has arrived: nothing of the case before reached this case's stand-in.
    EXPECT_TRUE(test::waitUntil([] { return RequestInFlight::all().isEmpty(); }, 10s))
        << RequestInFlight::all().join(QStringLiteral(", ")).toStdString();
    EXPECT_EQ(after.backend->count(QStringLiteral("POST"), summaryPath), 0);
}

} // namespace
} // namespace ombrin
