// The shots of the meeting screens, for ./dev shots.
#include "meetings/meetings_shots.h"

#include "meetings/google_calendar_service.h"
#include "meetings/live_meeting_view.h"
#include "meetings/meeting_bot_view.h"
#include "meetings/meeting_join_sheet.h"
#include "meetings/meeting_languages_sheet.h"

#include "audio/live_transcribe_client.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "ui/screen_shots.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>

namespace ombrin {

namespace {

const QSize coverSize(430, 820);
// The cover on the smallest window.
const QSize minimumCoverSize(900, 640);
// The languages and join sheets use this size; the rename sheet brings its own height.
const QSize sheetSize(560, 700);

// Animations are drawn on virtual time, so every run paints the same picture.
class PictureClock
{
public:
    // Holds the shared clock for one shot function. Declare it first there: locals are destroyed
    // in reverse order, so the views go before the clock they read. Do not nest two of them,
    // because the inner destructor would take the shared clock away from the outer one.
    PictureClock() { Clock::setShared(&m_clock); }
    ~PictureClock() { Clock::setShared(nullptr); }

private:
    VirtualClock m_clock;
};

// A transcript segment in the form the server message below uses. QJsonValue reads the C strings
// as UTF-8, which the dash in the sample text needs. All segments share the times 0 and 1.
QJsonObject seg(const char *text, const char *speaker)
{
    return {{"start", 0}, {"end", 1}, {"text", text}, {"speaker", speaker}};
}

// Draws the live meeting in each state, one row of the table per picture. Every frame gets a new
// view model, so nothing carries over from the one before. The steps run in a fixed order: flags
// or refusal, transcript, rename, saving, and only then is the view built on the finished state.
void liveMeetingShot(ScreenShots::Camera &camera)
{
    PictureClock clock;
    using Flags = LiveMeetingViewModel::StreamFlags;
    struct Frame
    {
        const char *name;
        Flags flags;
        double elapsed;
        bool transcript;
        const char *error;
        bool saving;
        bool renamed;
    };
    // The flags are filled by position and those left out keep their defaults, so a member
    // inserted in the middle of StreamFlags would silently change these rows. Elapsed times are in
    // seconds: 754.4 is 12 min 34.4 s, and 3723 is 1 h 2 min 3 s, the one case past an hour.
    const Frame frames[] = {
        {"live_meeting_1_connecting", {false, false, false}, 0, false, nullptr, false, false},
        {"live_meeting_2_recording", {true, false, false}, 754.4, true, nullptr, false, true},
        {"live_meeting_3_paused", {true, true, false}, 754.4, true, nullptr, false, true},
        {"live_meeting_4_recovering", {false, false, true}, 1202, true, nullptr, false, false},
        {"live_meeting_5_error", {false, false, false}, 0, false, "Microphone access is off. Allow it in your desktop's sound or privacy settings to use live mode.", false, false},
        {"live_meeting_6_saving", {false, false, false}, 3723, true, nullptr, true, false},
        {"live_meeting_8_no_audio", {true, false, false, true}, 754.4, true, nullptr, false, true},
        {"live_meeting_9_microphone_lost", {true, true, false, false, false, true}, 754.4, true, nullptr, false, true},
    };
    for (const Frame &frame : frames) {
        auto *vm = new LiveMeetingViewModel({}, {}, new LiveTranscribeClient(LiveTranscribeClient::Backend{}, nullptr));
        // The error frame is a start refused for want of a microphone: nothing runs, only a way out.
        if (frame.error)
            vm->setRefusedForPicture(QString::fromUtf8(frame.error));
        else
            vm->setFlagsForPicture(frame.flags, frame.elapsed);
        if (frame.transcript) {
            // Two segments in a row from speaker 1, then speakers 2 and 3, and an unfinished
            // interim text from speaker 1 again: a run by one speaker, changes of speaker and
            // interim text all appear in one picture.
            const QJsonObject message{
                {"type", "partial"},
                {"segments", QJsonArray{seg("Thanks everyone for joining. Let's start with the launch timeline.", "1"),
                                        seg("The beta goes out on Monday, and we still need the onboarding copy.", "1"),
                                        seg("I can have the copy ready by Friday if design signs off on the screens.", "2"),
                                        seg("Design is done — I'll send the final files after this call.", "3")}},
                {"interim", "Great, then let's plan the"},
                {"interim_speaker", "1"}};
            // Fed in as message text through the handler for server messages instead of being set
            // directly, so the picture also depends on the real parsing.
            vm->live().handleServerMessage(QString::fromUtf8(QJsonDocument(message).toJson()));
        }
        // Goes through the same three rename steps in order: begin for an id, set the text,
        // commit. Speaker 2 is then Maya, while 1 and 3 keep their default names.
        if (frame.renamed) {
            vm->beginRename(QStringLiteral("2"));
            vm->setRenameText(QStringLiteral("Maya"));
            vm->commitRename();
        }
        if (frame.saving)
            vm->stopAndSave();
        LiveMeetingView view(vm);
        // Halfway through the pulse's range of 0 to 1, so pulsing parts are drawn neither at their
        // faintest nor at their strongest.
        view.setPulseForPicture(0.5);
        // Lets Qt treat the view as shown without putting a window on the desktop; it has to be
        // set before the capture.
        view.setAttribute(Qt::WA_DontShowOnScreen);
        camera.capture(QString::fromLatin1(frame.name), view, coverSize);
        // As a cover of a wide window: the content keeps its measure, centred.
        if (qstrcmp(frame.name, "live_meeting_2_recording") == 0)
            camera.capture(QString::fromLatin1(frame.name) + QStringLiteral("_wide"), view, QSize(1300, 800));
        // The tallest card, on the smallest window.
        if (frame.flags.stalled)
            camera.capture(QString::fromLatin1(frame.name) + QStringLiteral("_minimum"), view, minimumCoverSize);
    }

    auto *vm = new LiveMeetingViewModel({}, {}, new LiveTranscribeClient(LiveTranscribeClient::Backend{}, nullptr));
    // The rename is begun before the sheet is built, so the sheet opens on speaker 2. The name is
    // only typed into the field and not committed.
    vm->beginRename(QStringLiteral("2"));
    RenameSpeakerSheet sheet(*vm);
    sheet.field()->setText(QStringLiteral("Maya"));
    sheet.setAttribute(Qt::WA_DontShowOnScreen);
    camera.capture(QStringLiteral("live_meeting_7_rename_sheet"), sheet, QSize(560, RenameSpeakerSheet::sheetHeight));
    delete vm;
}

void languagesShot(ScreenShots::Camera &camera)
{
    PictureClock clock;
    const QString key = QLatin1String(MeetingLanguagesChoice::preferenceKey);
    // The frames below write to the real preference, so the developer's own choice is kept here
    // and put back at the end.
    const std::optional<QStringList> before = Preferences::standard().stringList(key);
    const std::pair<const char *, QStringList> frames[] = {
        {"meeting_languages_1_automatic", {}},
        {"meeting_languages_2_picked", {QStringLiteral("en"), QStringLiteral("ja"), QStringLiteral("zh")}},
    };
    for (const auto &[name, codes] : frames) {
        MeetingLanguagesChoice choice;
        // Starts from automatic so that the result does not depend on what a new choice holds;
        // toggle flips a code, so one already picked would otherwise be dropped. The first frame
        // has no codes and stays automatic.
        choice.chooseAutomatic();
        for (const QString &code : codes)
            choice.toggle(code);
        // The sheet is not handed the choice, so it has to be saved before the sheet is built.
        choice.save();
        MeetingLanguagesSheet sheet(QStringLiteral("Save"), {});
        sheet.setAttribute(Qt::WA_DontShowOnScreen);
        camera.capture(QString::fromLatin1(name), sheet, sheetSize);
    }
    // A preference that was not set is removed again, not stored as an empty list, so that "never
    // chosen" stays different from "chosen empty".
    if (before)
        Preferences::standard().setStringList(key, *before);
    else
        Preferences::standard().remove(key);
}

void joinSheetShot(ScreenShots::Camera &camera)
{
    PictureClock clock;
    // Read after PictureClock is in place, so the meeting times below are the same in every run.
    // They lie 1, 26 and 50 hours ahead, which spreads the list over several days.
    const QDateTime now = Clock::shared().now();
    const QList<CalendarMeeting> meetings = {
        {QStringLiteral("a"), QStringLiteral("Weekly product sync"), now.addSecs(3600), QStringLiteral("https://meet.google.com/abc-defg-hij"), QStringLiteral("Google Meet")},
        {QStringLiteral("b"), QStringLiteral("Design review"), now.addSecs(26 * 3600), QStringLiteral("https://zoom.us/j/123"), QStringLiteral("Zoom")},
        {QStringLiteral("c"), QStringLiteral("Customer call — Northwind"), now.addSecs(50 * 3600), QStringLiteral("https://teams.microsoft.com/l/1"), QStringLiteral("Teams")},
    };
    struct Frame
    {
        const char *name;
        bool connected;
        bool loading;
        bool withMeetings;
        const char *error;
        const char *link;
    };
    // The links cover an empty field, an address without a scheme and a full one. An empty string
    // is used for no link, while a null error means no error.
    const Frame frames[] = {
        {"meeting_link_1_not_connected", false, false, false, nullptr, ""},
        {"meeting_link_2_loading", true, true, false, nullptr, ""},
        {"meeting_link_3_empty", true, false, false, nullptr, "zoom.us/j/1"},
        {"meeting_link_4_list", true, false, true, nullptr, "https://zoom.us/j/98765"},
        {"meeting_link_5_error", false, false, false, "Google isn't configured.", ""},
    };
    for (const Frame &frame : frames) {
        // The state is set before the sheet is built on the service. The service is declared first
        // and so outlives the sheet.
        GoogleCalendarService service;
        service.setStateForPicture(frame.connected, frame.loading, frame.withMeetings ? meetings : QList<CalendarMeeting>{},
                                   frame.error ? std::optional<QString>(QString::fromUtf8(frame.error)) : std::nullopt);
        MeetingJoinSheet sheet(service, {});
        sheet.linkField()->setText(QString::fromUtf8(frame.link));
        sheet.setAttribute(Qt::WA_DontShowOnScreen);
        camera.capture(QString::fromLatin1(frame.name), sheet, sheetSize);
    }
}

void botShot(ScreenShots::Camera &camera)
{
    PictureClock clock;
    // Every segment lasts 4 seconds and the starts below are 4 apart, so the talk has no gaps: the
    // one at 8 ends at 12, where the next begins.
    auto segment = [](double start, const char *text, std::optional<const char *> speaker) {
        return TranscriptSegment(start, start + 4, QString::fromUtf8(text),
                                 speaker ? std::optional<QString>(QString::fromUtf8(*speaker)) : std::nullopt);
    };
    // The speakers cover the three forms the labels have to deal with: a number, a name and none
    // at all.
    const QList<TranscriptSegment> talk = {
        segment(0, "Morning! Can everyone see my screen?", "1"),
        segment(4, "Yes, the roadmap is up.", "2"),
        segment(8, "Good. First item is the pricing page.", "1"),
        segment(12, "We tested two versions last week.", "1"),
        segment(16, "And the shorter one converted better.", "Priya"),
        segment(20, "Let's ship that one then.", std::nullopt),
    };
    struct Frame
    {
        const char *name;
        const char *status;
        bool segments;
        const char *error;
        bool saving;
    };
    // Frames 5 and 6 are different failures: in 5 the bot exists and reports an error status, in 6
    // joining failed, so there is a message and no bot. The last row has a status meant to be
    // unknown to the view, to show what it falls back to.
    const Frame frames[] = {
        {"meeting_bot_1_joining", "joining", false, nullptr, false},
        {"meeting_bot_2_waiting_room", "in_waiting_room", false, nullptr, false},
        {"meeting_bot_3_in_call", "in_call", true, nullptr, false},
        {"meeting_bot_4_ended", "done", true, nullptr, false},
        {"meeting_bot_5_error_status", "error", false, nullptr, false},
        {"meeting_bot_6_join_failed", "joining", false, "Please check the link and try again.", false},
        {"meeting_bot_7_saving", "in_call", true, nullptr, true},
        {"meeting_bot_8_unknown_status", "recording_paused", false, nullptr, false},
    };
    for (const Frame &frame : frames) {
        auto *vm = new MeetingBotViewModel(QStringLiteral("https://zoom.us/j/1"), {}, {}, {});
        // A frame with an error gets no bot id; all others get one, whatever their status.
        vm->setStateForPicture(frame.error ? std::nullopt : std::optional<QString>(QStringLiteral("bot-1")),
                               QString::fromLatin1(frame.status), frame.segments ? talk : QList<TranscriptSegment>{},
                               frame.error ? std::optional<QString>(QString::fromUtf8(frame.error)) : std::nullopt,
                               frame.saving);
        MeetingBotView view(vm);
        view.setPulseForPicture(0);
        view.setAttribute(Qt::WA_DontShowOnScreen);
        camera.capture(QString::fromLatin1(frame.name), view, coverSize);
    }
}

} // namespace

// The shot functions are local to this file, so a new one can only be reached through a line here.
// The join sheet leaves its appearances to the default of add(); the other three ask for light and
// dark.
void registerMeetingsShots()
{
    ScreenShots &shots = ScreenShots::shared();
    shots.add(QStringLiteral("live_meeting"), liveMeetingShot, ScreenShots::Appearances::LightAndDark);
    shots.add(QStringLiteral("meeting_languages"), languagesShot, ScreenShots::Appearances::LightAndDark);
    shots.add(QStringLiteral("meeting_link"), joinSheetShot);
    shots.add(QStringLiteral("meeting_bot"), botShot, ScreenShots::Appearances::LightAndDark);
}

} // namespace ombrin
