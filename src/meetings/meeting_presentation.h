#pragma once

#include <functional>

class QWidget;

namespace ombrin {

// How the meeting screens show their own sheets over the window they sit in. The sheet owns the
// content; onClosed runs once however it closed (Esc, the backdrop, closeMeetingSheet).
void presentMeetingSheet(QWidget *host, QWidget *content, int heightPoints, std::function<void()> onClosed);
// Closes the sheet that holds the content (nothing when it is not in one).
void closeMeetingSheet(QWidget *content);

} // namespace ombrin
