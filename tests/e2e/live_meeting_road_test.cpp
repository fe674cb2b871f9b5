// The live meeting screen opened through the window's own controls: the sidebar's card and the add
// sheet's row. The fake backend refuses the stream, as the demo's stand-in does, so the screen must
// stay and say why rather than vanish. The microphone hears nothing: a live one may hand over audio
// before the refusal arrives, and a stream refused after recorded audio is recovered by upload
// instead, which is another road.
#include "app/shell_state.h"
#include "app/sidebar.h"
#include "library/notes_list_view.h"
#include "meetings/live_meeting_view.h"
#include "store/notes_view_model.h"

#include "e2e/real_window.h"
#include "support/async.h"

#include <QAbstractButton>
#include <QPointer>
#include <QPushButton>

namespace ombrin {
namespace {

class RealLiveMeetingRoadTest : public test::RealWindowTest
{
protected:
    // The cover that opened, once the refused stream has been answered and the screen has settled.
    LiveMeetingView *openedMeeting()
    {
        if (!test::waitUntil([&] { return window->liveMeetingCover() != nullptr; }, std::chrono::seconds(5)))
            return nullptr;
        QPointer<LiveMeetingView> view = window->liveMeetingCover()->findChild<LiveMeetingView *>();
        if (!view || !test::waitUntil([&] { return !view || view->viewModel().errorText().has_value(); }, std::chrono::seconds(15)))
            return nullptr;
        test::waitUntil([] { return false; }, std::chrono::milliseconds(300));
        return window->liveMeetingCover() ? view.data() : nullptr;
    }
};

TEST_F(RealLiveMeetingRoadTest, OpensFromTheSidebarCardAndTheAddSheetRowAndStaysWithTheReason)
{
    useGeneratedMicrophone();
    openWindow();
    ASSERT_NE(layout(), nullptr);
    ASSERT_TRUE(registerAsGuest());
    NotesViewModel &notes = startup->services().notes;
    const qsizetype notesBefore = notes.notes().size();

    struct Road
    {
        const char *name;
        std::function<void()> open;
    };
    const Road roads[] = {
        {"sidebar card", [&] { click(layout()->sidebar()->liveMeetingCard()); }},
        {"add sheet row",
         [&] {
             click(window->findChild<QAbstractButton *>(QStringLiteral("addButton")));
             QWidget *sheet = window->findChild<QWidget *>(QStringLiteral("addSheet"));
             ASSERT_NE(sheet, nullptr);
             click(sheet->findChild<QAbstractButton *>(QStringLiteral("Live meeting")));
         }},
    };
    for (const Road &road : roads) {
        SCOPED_TRACE(road.name);
        road.open();
        LiveMeetingView *view = openedMeeting();
        ASSERT_NE(view, nullptr) << "the live meeting screen did not stay open";
        EXPECT_TRUE(view->isVisible());
        ASSERT_FALSE(view->transcriptWidgets().isEmpty());
        EXPECT_FALSE(view->viewModel().errorText()->isEmpty());
        // The screen's Cancel closes it; nothing was saved.
        QPushButton *cancel = nullptr;
        for (QPushButton *button : view->findChildren<QPushButton *>())
            cancel = button->text() == QStringLiteral("Cancel") ? button : cancel;
        click(cancel);
        ASSERT_TRUE(test::waitUntil([&] { return window->liveMeetingCover() == nullptr; }));
        EXPECT_FALSE(window->state().showLiveMeeting());
        EXPECT_EQ(notes.notes().size(), notesBefore);
    }
}

} // namespace
} // namespace ombrin
