#pragma once

#include "ui/screen.h"
#include "ui/unsaved_work.h"

namespace ombrin {

// A screen holding work that closing the program would lose. It says when that work may have ended
// or its ending begun, so a question asked about it goes away once it no longer stands.
class WorkScreen : public Screen, public UnsavedWork
{
    Q_OBJECT
public:
    using Screen::Screen;

Q_SIGNALS:
    void workChanged();
};

} // namespace ombrin
