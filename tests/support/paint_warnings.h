#pragma once

#include <QString>
#include <QtGlobal>

namespace ombrin::test {

// Qt's warnings about painting (a second painter on a busy device, a painter that is not active,
// an unbalanced save/restore, a recursive repaint): each is a fault in the widget that caused it.
bool isPaintWarning(QtMsgType type, const QString &message);

// Fails the running test (or the program, outside a test) on a painting warning. A handler that
// takes the messages over for a while (to read them) passes each one here too.
void failOnPaintWarning(QtMsgType type, const QString &message);

// Installs a message handler that does so and hands every message on to the previous handler;
// the test main installs it for every test program.
void installPaintWarningCheck();

} // namespace ombrin::test
