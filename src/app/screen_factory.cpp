// The screens of other folders, one function each. A function whose screen has not landed yet
// returns a placeholder; a later change replaces exactly that function's body with the real screen
// (see screen_factory.h for the contract each one keeps).

#include "app/screen_factory.h"

#include "account/auth_gate_view.h"
#include "onboarding/onboarding_view.h"

#include "app/app_services.h"
#include "app/shell_state.h"
#include "library/notes_list_view.h"
#include "meetings/google_calendar_service.h"
#include "meetings/live_meeting_view.h"
#include "meetings/meeting_bot_view.h"
#include "meetings/meeting_join_sheet.h"
#include "notedetail/note_detail_view.h"
#include "pipeline/notes_pipeline.h"
#include "settings/settings_view.h"
#include "store/notes_view_model.h"
#include "store/legacy_note.h"
#include "ui/app_fonts.h"
#include "ui/language_manager.h"
#include "ui/presentation.h"
#include "ui/screen.h"
#include "ui/system_colors.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace ombrin {

// Builds a centred heading and text, held in the middle by a stretch above and below. The title is
// also kept as a dynamic property, so the screen can be identified without searching its labels.
// With an empty action no button is created and actionTitle is ignored.
QWidget *placeholderScreen(const QString &title, const QString &whatWillBeHere, QWidget *parent,
                           std::function<void()> action, const QString &actionTitle)
{
    auto *screen = new Screen(parent);
    screen->setObjectName(QStringLiteral("placeholder"));
    screen->setProperty("placeholderTitle", title);
    auto *layout = new QVBoxLayout(screen);
    layout->setContentsMargins(32, 32, 32, 32);
    layout->setSpacing(10);
    layout->addStretch();
    auto *heading = new QLabel(title, screen);
    heading->setFont(AppFonts::jakarta(20, FontWeight::Bold));
    heading->setAlignment(Qt::AlignCenter);
    Screen::setTextColor(heading, SystemColors::label());
    auto *body = new QLabel(whatWillBeHere, screen);
    body->setFont(AppFonts::jakarta(13));
    body->setAlignment(Qt::AlignCenter);
    body->setWordWrap(true);
    // Plain text stops the label from interpreting characters such as "<" as markup.
    body->setTextFormat(Qt::PlainText);
    Screen::setTextColor(body, SystemColors::secondaryLabel());
    layout->addWidget(heading);
    layout->addWidget(body);
    if (action) {
        auto *button = new QPushButton(actionTitle, screen);
        button->setObjectName(QStringLiteral("placeholderAction"));
        // The lambda holds its own copy of action, since the parameter is gone by the time of a
        // click. Using the screen as context ends the connection with the screen.
        QObject::connect(button, &QPushButton::clicked, screen, [action] { action(); });
        layout->addWidget(button, 0, Qt::AlignHCenter);
    }
    layout->addStretch();
    return screen;
}

namespace screens {

// Fills the list's callbacks first, then creates the list and ties its selection and add sheet to
// the shell state in both directions. The callbacks keep references to services and state, so both
// objects must outlive the list.
QWidget *notesList(AppServices &services, ShellState &state, QWidget *parent)
{
    NotesListView::Inputs inputs;
    inputs.onRecord = [&state] { state.setShowRecordSheet(true); };
    inputs.onLiveMeeting = [&state] { state.setShowLiveMeeting(true); };
    inputs.onImportEngaged = [] {};
    inputs.onImportFile = [&services](const QString &path) { services.pipeline.importAudioFile(path); };
    inputs.importPodcast = [&services](QString link) { return services.pipeline.importPodcast(link); };
    inputs.importVideo = [&services](QString link, std::optional<QString> language) {
        return services.pipeline.importYouTube(link, language);
    };
    inputs.makeMeetingJoinSheet = [](std::function<void(QString)> onJoin) -> QWidget * {
        // The sheet is not inside an overlay yet while it is being built, so the enclosing overlay
        // is looked up only when the user cancels. If there is none, cancelling does nothing here.
        auto *sheet = new MeetingJoinSheet(GoogleCalendarService::shared(), std::move(onJoin));
        QObject::connect(sheet, &MeetingJoinSheet::cancelled, sheet, [sheet] {
            if (PresentedOverlay *overlay = PresentedOverlay::enclosing(sheet))
                overlay->dismiss();
        });
        return sheet;
    };
    inputs.makeMeetingBot = [&services, &state](QString link) -> QWidget * {
        // The note may be ready long after this call, so the callback holds a guarded pointer: if
        // the shell state has been destroyed by then, the ID is dropped instead of being written
        // to a dead object.
        QPointer<ShellState> shell(&state);
        MeetingBotView *view = MeetingBotView::create(link, services.pipeline, [shell](QUuid id) {
            if (shell)
                shell->setOpenNoteID(id);
        });
        // As with the join sheet, the cover is found when dismissal is requested, because the view
        // is returned before it is placed in one.
        QObject::connect(view, &MeetingBotView::dismissRequested, view, [view] {
            if (PresentedOverlay *cover = PresentedOverlay::enclosing(view))
                cover->dismiss();
        });
        return view;
    };
    auto *list = new NotesListView(services.notes, inputs, parent);
    // The stored selection is applied before the signals are connected, so restoring it cannot
    // write back to the state.
    list->setSelectedNoteID(state.noteSelection());
    // This connection and the next form a loop that ends in ShellState. When the user picks note
    // A, the state stores A and signals, and the list is set to A; if the list reports A again,
    // setNoteSelection sees an equal value and returns without a signal.
    QObject::connect(list, &NotesListView::selectionChanged, &state,
                     [&state](const std::optional<QUuid> &id) { state.setNoteSelection(id); });
    QObject::connect(&state, &ShellState::noteSelectionChanged, list, [list, &state] { list->setSelectedNoteID(state.noteSelection()); });
    // Opening a note from the list writes the selection directly. The one-shot openNoteID request
    // is used by the meeting screens, which finish outside the list.
    QObject::connect(list, &NotesListView::openNoteRequested, &state, [&state](const QUuid &id) { state.setNoteSelection(id); });
    QObject::connect(&state, &ShellState::showAddSheetChanged, list, [list, &state] { list->setShowAddSheet(state.showAddSheet()); });
    QObject::connect(list, &NotesListView::showAddSheetChanged, &state, [&state](bool shown) { state.setShowAddSheet(shown); });
    // The connections report only later changes. A flag that was raised before this list existed,
    // for example just before the window rebuilt its content, has to be applied by hand.
    if (state.showAddSheet())
        list->setShowAddSheet(true);
    return list;
}

// Creates the detail view for one note and connects its requests to the same share and move sheets
// the list uses. The sheets receive the note's ID and the store, not the copy of the note passed
// in here. The shell state is not needed, so that parameter is unnamed.
QWidget *noteScreen(AppServices &services, ShellState &, const LegacyNote &note, QWidget *parent)
{
    auto *screen = new NoteDetailView(services.notes, &services.pipeline, note, parent);
    // The ID is attached to the widget so that code holding only a QWidget pointer can tell which
    // note it shows.
    screen->setProperty("noteID", note.id);
    // The list's share and move sheets, for the note as stored now.
    QObject::connect(screen, &NoteDetailView::shareRequested, screen, [screen, &services](const QUuid &id) {
        NotesListView::presentShareSheet(screen, services.notes, id);
    });
    QObject::connect(screen, &NoteDetailView::moveRequested, screen, [screen, &services](const QUuid &id) {
        NotesListView::presentMoveSheet(screen, services.notes, id);
    });
    screen->setFavorites(services.favorites);
    QObject::connect(screen, &NoteDetailView::aiHubRequested, screen, [screen] { screen->presentHubCover(); });
    return screen;
}

QWidget *settingsPage(AppServices &services, ShellState &state, QWidget *parent)
{
    auto *view = new SettingsView(services.notes, services.theme, LanguageManager::shared(), parent);
    // The remembered page is opened before pageChanged is connected, so restoring it does not
    // write to the state. ShellState keeps the page as a plain int, which is why it is cast here
    // and back again below.
    view->openPage(static_cast<SettingsView::Page>(state.settingsPage()));
    QObject::connect(view, &SettingsView::pageChanged, &state,
                     [&state](SettingsView::Page page) { state.setSettingsPage(static_cast<int>(page)); });
    return view;
}

QWidget *onboarding(AppServices &, std::function<void()> onComplete, QWidget *parent)
{
    auto *view = new OnboardingView(std::move(onComplete));
    // The parent is set after construction. QWidget::setParent leaves a widget hidden, so the view
    // appears only once it is shown, by itself or along with its parent.
    view->setParent(parent);
    return view;
}

QWidget *signInGate(AppServices &, std::function<void()> onDone, QWidget *parent)
{
    return new AuthGateView(std::move(onDone), parent);
}

// Links the meeting to the shell in two separate ways: a finished note is announced through
// openNoteID, while closing is left to the caller's onClose. Neither one triggers the other here.
QWidget *liveMeeting(AppServices &services, ShellState &state, std::function<void()> onClose, QWidget *parent)
{
    // The guarded pointer lets the note callback outlive the shell state; the ID is then ignored.
    QPointer<ShellState> shell(&state);
    LiveMeetingView *view = LiveMeetingView::create(
        services.pipeline,
        [shell](QUuid id) {
            if (shell)
                shell->setOpenNoteID(id);
        },
        parent);
    QObject::connect(view, &LiveMeetingView::dismissRequested, view, [onClose = std::move(onClose)] {
        // Calling an empty std::function throws std::bad_function_call, so a caller that passes no
        // onClose is checked for.
        if (onClose)
            onClose();
    });
    return view;
}

} // namespace screens

} // namespace ombrin
