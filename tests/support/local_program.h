#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace ombrin::test {

class FakeBackend;

// The backend stand-in on 127.0.0.1 that every program a test starts is pointed at: it registers
// devices as the service does, so a program's start-up finds a service and asks no resolver for one.
FakeBackend &programStandIn();

// Starts one of the programs (the app, the widget host) in the home its environment names (relative to
// its working folder, as the program takes it), pointed at programStandIn() unless the home already
// names a backend: nothing the program asks for leaves this machine.
void startOnThisMachine(QProcess &process, const QString &program, const QStringList &arguments);

// What startOnThisMachine() does before the start, for a test that starts the program later: one that watches
// the home from here on sees nothing of the stand-in's own preference.
void keepOnThisMachine(QProcess &process);

} // namespace ombrin::test
