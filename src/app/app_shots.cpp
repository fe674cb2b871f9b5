// The shots of the window and its first-run screens, for ./dev shots.
#include "app/app_shots.h"

#include "app/app_services.h"
#include "app/app_startup.h"
#include "app/closing_notice.h"
#include "app/instance_notice.h"
#include "app/main_window.h"
#include "app/shell_state.h"
#include "library/notes_list_view.h"
#include "notedetail/note_detail_view.h"
#include "pipeline/review_coordinator.h"
#include "platform/preferences.h"
#include "store/notes_view_model.h"
#include "store/welcome_note.h"
#include "ui/screen_shots.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <utility>

namespace ombrin {

namespace {

const QSize windowSize(1200, 800);

// The flags of a window in a private preferences file, so the shots never touch the program's own.
struct ShotPreferences
{
    // Declared before the preferences, whose file path is taken from it. Members are destroyed in
    // reverse order, so the preferences are gone before the temporary folder is removed.
    QTemporaryDir dir;
    std::unique_ptr<Preferences> preferences;
    ShotPreferences(bool onboarded, bool signedIn, bool acknowledged, bool dark)
        : preferences(std::make_unique<Preferences>(dir.filePath(QStringLiteral("preferences.json"))))
    {
        preferences->setBool(QString::fromLatin1(MainWindow::hasCompletedOnboardingKey), onboarded);
        preferences->setBool(QString::fromLatin1(MainWindow::hasSeenAuthGateKey), signedIn);
        preferences->setBool(QString::fromLatin1(MainWindow::hasAcknowledgedAIDisclosureKey), acknowledged);
        preferences->setBool(QString::fromLatin1(MainWindow::darkModeEnabledKey), dark);
        // Set for all shots alike: the ones that need a note add the welcome note to the shared
        // store themselves.
        preferences->setBool(QString::fromLatin1(MainWindow::hasCreatedWelcomeNoteKey), true);
    }
};

// Captures a window that is past all first-run screens. The note is selected first and prepare
// runs after it, so prepare can reach the views of the open note, and the capture comes last.
void shootWindow(ScreenShots::Camera &camera, AppServices &services, const QString &name, bool dark, bool selectNote,
                 QSize size = windowSize, const std::function<void(MainWindow &)> &prepare = {})
{
    ShotPreferences shot(true, true, true, dark);
    // The window is given a reference to the preferences, so shot is declared first and outlives
    // it.
    MainWindow window(services, *shot.preferences);
    // first() is not allowed on an empty list, so with no notes the window is captured without a
    // selection.
    if (selectNote && !services.notes.notes().isEmpty())
        window.state().setNoteSelection(services.notes.notes().first().id);
    if (prepare)
        prepare(window);
    camera.capture(name, window, size);
}

// Captures one of the first-run screens. The disclosure is never acknowledged here, so the two
// flags pick the stage: neither set gives onboarding, onboarded alone gives the sign-in, and both
// give the disclosure.
void shootStage(ScreenShots::Camera &camera, AppServices &services, const QString &name, bool onboarded, bool signedIn,
                QSize size = windowSize)
{
    ShotPreferences shot(onboarded, signedIn, false, false);
    MainWindow window(services, *shot.preferences);
    camera.capture(name, window, size);
}

} // namespace

// Only registers the shots; the windows are built when a closure is run with a camera. The
// closures hold a pointer to the services, which must therefore outlive the registered shots.
void registerAppShots(AppServices &services)
{
    AppServices *shared = &services;
    ScreenShots &shots = ScreenShots::shared();
    shots.add(QStringLiteral("window"), [shared](ScreenShots::Camera &camera) {
        // The note store is shared by all shots, so the welcome note is added only when the store
        // is empty. Repeating the check in each shot lets any of them run alone or in any order.
        if (shared->notes.notes().isEmpty())
            shared->notes.addNote(welcomeNote());
        shootWindow(camera, *shared, QStringLiteral("window_light"), false, false);
        shootWindow(camera, *shared, QStringLiteral("window_light_note"), false, true);
        shootWindow(camera, *shared, QStringLiteral("window_dark"), true, false);
        shootWindow(camera, *shared, QStringLiteral("window_dark_note"), true, true);
        const QSize minimum = MainWindow::minimumWindowSize();
        shootWindow(camera, *shared, QStringLiteral("window_light_minimum"), false, false, minimum);
        shootWindow(camera, *shared, QStringLiteral("window_light_note_minimum"), false, true, minimum);
        shootWindow(camera, *shared, QStringLiteral("window_dark_note_minimum"), true, true, minimum);
        // The settings tab needs no note, so this window is built directly and switched to the tab
        // before the capture.
        ShotPreferences shot(true, true, true, false);
        MainWindow window(*shared, *shot.preferences);
        window.state().setSelectedTab(ShellState::Settings);
        camera.capture(QStringLiteral("window_settings_minimum"), window, minimum);
    });
    shots.add(QStringLiteral("languages_window"), [shared](ScreenShots::Camera &camera) {
        if (shared->notes.notes().isEmpty())
            shared->notes.addNote(welcomeNote());
        // A new window is built for each language, and the language code ends the picture's name,
        // so no picture overwrites another.
        ScreenShots::inEveryLanguage([&](const QString &code) {
            shootWindow(camera, *shared, QStringLiteral("languages_window_note_") + code, false, true);
        });
    });
    // The note's tab row and its hub's at the smallest window, where long languages overflow them, beside the
    // list's row swiped open on either edge.
    shots.add(QStringLiteral("languages_window_minimum"), [shared](ScreenShots::Camera &camera) {
        if (shared->notes.notes().isEmpty())
            shared->notes.addNote(welcomeNote());
        const QSize minimum = MainWindow::minimumWindowSize();
        // Valid because the check above has made sure of at least one note. It is the same note
        // that shootWindow selects, so the swiped row and the open note belong together.
        const QUuid shown = shared->notes.notes().first().id;
        // Makes a prepare function for a tab and a swiped edge. The inner closure copies its
        // values, because the parameters of the outer one are gone by the time shootWindow calls
        // it.
        const auto showing = [shown](NoteDetailTab tab, NotesListView::SwipeEdge edge) {
            return [=](MainWindow &window) {
                // findChild returns null when the window has no such view, in which case that step
                // is left out and the picture is still taken.
                if (auto *note = window.findChild<NoteDetailView *>())
                    note->model().selectTab(tab);
                if (auto *list = window.findChild<NotesListView *>())
                    list->setSwipedOpen(shown, edge);
            };
        };
        ScreenShots::inEveryLanguage([&](const QString &code) {
            // Gives four pictures per language: summary and tools, each in light and dark. The
            // summary is paired with the leading edge and the tools with the trailing one, so both
            // edges are covered without extra shots.
            for (const bool dark : {false, true}) {
                const QString look = dark ? QStringLiteral("_dark_") : QStringLiteral("_light_");
                shootWindow(camera, *shared, QStringLiteral("languages_window_minimum_summary") + look + code, dark, true,
                            minimum, showing(NoteDetailTab::Summary, NotesListView::SwipeEdge::Leading));
                shootWindow(camera, *shared, QStringLiteral("languages_window_minimum_tools") + look + code, dark, true,
                            minimum, showing(NoteDetailTab::Tools, NotesListView::SwipeEdge::Trailing));
            }
        });
    });
    // The bar of a window waiting to close after Save and Close, its longest text in every language at the
    // smallest window.
    shots.add(QStringLiteral("closing_notice"), [shared](ScreenShots::Camera &camera) {
        if (shared->notes.notes().isEmpty())
            shared->notes.addNote(welcomeNote());
        // Makes a prepare function that puts the notice into its waiting state and then shows it.
        // The flag is copied into the closure, which runs after this call has returned.
        const auto waiting = [](bool meeting) {
            return [meeting](MainWindow &window) {
                window.closingNotice()->setWaitingFor(meeting, true);
                window.closingNotice()->show();
            };
        };
        shootWindow(camera, *shared, QStringLiteral("closing_notice_light"), false, true, windowSize, waiting(false));
        shootWindow(camera, *shared, QStringLiteral("closing_notice_dark"), true, true, windowSize, waiting(false));
        ScreenShots::inEveryLanguage([&](const QString &code) {
            shootWindow(camera, *shared, QStringLiteral("languages_closing_notice_minimum_") + code, false, true,
                        MainWindow::minimumWindowSize(), waiting(true));
        });
    });
    // The window of a start that waits for the instance ending (on a stuck disk that holds a recording, or slow
    // for another reason), and once the wait ran out, in every language.
    shots.add(QStringLiteral("instance_notice"), [](ScreenShots::Camera &camera) {
        ScreenShots::inEveryLanguage([&](const QString &code) {
            // Two holders, each before and after giving up, make four pictures per language. The
            // name is built from these parts, for example
            // languages_instance_notice_closing_gave_up_ followed by the language code.
            for (const auto &[holder, name] : {std::pair{UrlRouter::Holder::FinishingRecording, QStringLiteral("recording_")},
                                               std::pair{UrlRouter::Holder::Closing, QStringLiteral("closing_")}}) {
                for (const bool gaveUp : {false, true}) {
                    InstanceNotice notice;
                    // Lets Qt treat the notice as shown and lay it out without a window appearing
                    // on the desktop.
                    notice.setAttribute(Qt::WA_DontShowOnScreen);
                    // Comes before the capture because sizeHint is read there, so the picture is
                    // sized for the text of this case.
                    notice.tell(holder, gaveUp);
                    camera.capture(QStringLiteral("languages_instance_notice_") + name
                                       + (gaveUp ? QStringLiteral("gave_up_") : QString()) + code,
                                   notice, notice.sizeHint());
                }
            }
        });
    });
    // The flags are onboarded and signed in, in that order. The sign-in and disclosure are also
    // taken at the smallest window.
    shots.add(QStringLiteral("gate"), [shared](ScreenShots::Camera &camera) {
        shootStage(camera, *shared, QStringLiteral("gate_onboarding"), false, false);
        shootStage(camera, *shared, QStringLiteral("gate_sign_in"), true, false);
        shootStage(camera, *shared, QStringLiteral("gate_disclosure"), true, true);
        shootStage(camera, *shared, QStringLiteral("gate_sign_in_minimum"), true, false, MainWindow::minimumWindowSize());
        shootStage(camera, *shared, QStringLiteral("gate_disclosure_minimum"), true, true, MainWindow::minimumWindowSize());
    });
    shots.add(QStringLiteral("review_card"), [shared](ScreenShots::Camera &camera) {
        ShotPreferences shot(true, true, true, false);
        MainWindow window(*shared, *shot.preferences);
        window.setAttribute(Qt::WA_DontShowOnScreen);
        window.resize(windowSize);
        // This shot shows the window itself, off screen, because the card is asked for from a live
        // window before the capture.
        window.show();
        shared->review.setPresented(true);
        // Takes the graphics effect off the card, so that it is captured at its plain look. The
        // card may be missing, hence the check.
        if (window.reviewCard())
            window.reviewCard()->setGraphicsEffect(nullptr);
        camera.capture(QStringLiteral("review_card"), window, windowSize);
        // The review coordinator is shared with the other shots, so the flag is put back, or later
        // windows would still find the review presented.
        shared->review.setPresented(false);
    });
    shots.add(QStringLiteral("storage_alert"), [shared](ScreenShots::Camera &camera) {
        ShotPreferences shot(true, true, true, false);
        MainWindow window(*shared, *shot.preferences);
        window.setAttribute(Qt::WA_DontShowOnScreen);
        window.resize(windowSize);
        window.show();
        // Fills the placeholder of the real start-up warning with a sample file name, so the box
        // is captured with a text of realistic length.
        window.showStorageWarning(QString::fromUtf8(AppStartup::resetWarning).arg(QStringLiteral("default.store.corrupt-1765700000")));
        QMessageBox *box = window.storageAlert();
        // The alert is a window of its own, so the box is captured and not the main window, at the
        // size it asks for. It is then closed before the main window goes out of scope.
        if (box) {
            box->setAttribute(Qt::WA_DontShowOnScreen);
            camera.capture(QStringLiteral("storage_alert"), *box, box->sizeHint());
            box->close();
        }
    });
    shots.add(QStringLiteral("settings_reset_alert"), [shared](ScreenShots::Camera &camera) {
        ShotPreferences shot(true, true, true, false);
        // A preferences file cut short, found at the start of this run.
        const QString damagedPath = shot.dir.filePath(QStringLiteral("earlier/preferences.json"));
        // QFile creates a missing file but not a missing folder, so the folder is made first. The
        // subfolder keeps the damaged file apart from the shot's own preferences.json in the same
        // temporary folder.
        QDir().mkpath(QFileInfo(damagedPath).path());
        {
            // The inner block ends before the file is read: leaving it closes the file and flushes
            // the text to disk. The text stops in the middle of a JSON string, so it cannot be
            // parsed.
            QFile damaged(damagedPath);
            if (damaged.open(QIODevice::WriteOnly))
                damaged.write(R"({"hasCompletedOnboarding": {"type": "bo)");
        }
        // The damaged file is read before the window is built, and the object stays alive through
        // the shot. The window itself works with the intact preferences, so the alert comes from
        // this earlier read.
        const Preferences readAtStart(damagedPath);
        MainWindow window(*shared, *shot.preferences);
        window.setAttribute(Qt::WA_DontShowOnScreen);
        window.resize(windowSize);
        window.show();
        // Unlike the storage shot, nothing here asks for the warning; the box is looked up once
        // the window has been shown, and without one no picture is taken.
        QMessageBox *box = window.storageAlert();
        if (box) {
            box->setAttribute(Qt::WA_DontShowOnScreen);
            camera.capture(QStringLiteral("settings_reset_alert"), *box, box->sizeHint());
            box->close();
        }
    });
}

} // namespace ombrin
