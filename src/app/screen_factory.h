#pragma once

#include <QString>
#include <QUuid>

#include <functional>

class QWidget;

namespace ombrin {

struct AppServices;
struct LegacyNote;
class ShellState;

// Where the window gets the screens of other folders. Each function below builds one screen; the
// ones whose folder has not landed yet return a placeholder that says what will be there.
//
// Replacing a placeholder: change only the body of that one function in screen_factory.cpp to build
// the real screen (add its folder to the DEPS of src/app/CMakeLists.txt), connect the screen's
// signals to the ShellState/AppServices operations named in the function's comment, and delete the
// placeholder's text. Keep the signature; when the screen needs another shared object, add it to
// AppServices (app_services.h) and to the start-up that fills it (app_startup.cpp). The window
// owns the returned widget and deletes it when it rebuilds (Home/Settings switch, language change,
// another note selected), so keep long-lived work in the objects of AppServices.
namespace screens {

// The notes list column of Home. It lists notes.notes() (filtered by folder and search), and:
// "record" → state.setShowRecordSheet(true); opening a note → state.setOpenNoteID(id); its
// selection follows and writes state.noteSelection(); its add sheet shows while state.showAddSheet()
// (it resets it when closed); its live-meeting entry sets state.setShowLiveMeeting(true).
QWidget *notesList(AppServices &services, ShellState &state, QWidget *parent);

// The note screen for one note in the detail pane (built afresh when another note is selected).
QWidget *noteScreen(AppServices &services, ShellState &state, const LegacyNote &note, QWidget *parent);

// The settings page (the Settings tab). Theme: services.theme; language: LanguageManager::shared();
// light/dark: the standard preference "darkModeEnabled" (the window follows its changes).
QWidget *settingsPage(AppServices &services, ShellState &state, QWidget *parent);

// The onboarding flow, first stage of the gate; calls onComplete when it ends (the window then sets
// "hasCompletedOnboarding"). It records "hasSeenAuthGate" itself when its sign-in stage completes.
QWidget *onboarding(AppServices &services, std::function<void()> onComplete, QWidget *parent);

// The sign-in gate, second stage of the gate; calls onDone when passed or skipped (the window then
// sets "hasSeenAuthGate").
QWidget *signInGate(AppServices &services, std::function<void()> onDone, QWidget *parent);

// The live meeting screen, presented as a cover while state.showLiveMeeting(); calls onClose to
// close it (the window resets the flag and removes the cover).
QWidget *liveMeeting(AppServices &services, ShellState &state, std::function<void()> onClose, QWidget *parent);

} // namespace screens

// A plain screen naming a screen still to come and what it will show; used by the functions above
// until their screen lands, and by the shots of the gate.
QWidget *placeholderScreen(const QString &title, const QString &whatWillBeHere, QWidget *parent,
                           std::function<void()> action = {}, const QString &actionTitle = {});

} // namespace ombrin
