#pragma once

namespace ombrin {

// A screen holding work that closing the program would lose: a meeting or a recording under way.
// While any is in progress the window asks before it closes (save and close, discard, or keep the
// window open) and ends each the way the person chose; the end of the desktop session, which
// cannot wait for an answer, keeps what each has at once.
class UnsavedWork
{
public:
    virtual ~UnsavedWork() = default;

    virtual bool workInProgress() const = 0;
    // Ends it as the screen's own finish button does; the screen asks to close once it is saved.
    virtual void finishWork() = 0;
    // Ends it without a note; the screen asks to close.
    virtual void discardWork() = 0;
    // The program is ending and cannot wait: what the work has is saved at once.
    virtual void saveWorkForQuit() = 0;
    // Its ending is under way as the person chose on the screen (a meeting being saved): nobody
    // asks about it again.
    virtual bool workEndChosen() const { return false; }
    // What the work is, so the window's question and notice name each kind under way.
    enum class Kind { Recording, Meeting };
    virtual Kind workKind() const = 0;
};

// A window that asks how work under way ends. Esc on a screen holding work asks it, since a stray
// key must not end a recording or a meeting the way the screen's close button does.
class WindowAskingAboutWork
{
public:
    virtual ~WindowAskingAboutWork() = default;
    virtual void escapeDuringWork(UnsavedWork &work) = 0;
};

} // namespace ombrin
