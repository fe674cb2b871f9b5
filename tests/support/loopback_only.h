#pragma once

#include <QProcessEnvironment>

namespace ombrin::test {

// Keeps every connection a test program makes, and every connection of a program it starts, on
// this machine. In the test program a connection to any host but a loopback one fails the running
// test, naming the address, and is sent to a port on 127.0.0.1 that refuses it: no resolver is asked
// for the host and nothing leaves the machine. The programs it starts inherit proxy settings that
// send every such connection to a listener of the test program instead, which fails the test naming
// the host it was asked for. Loopback hosts, local sockets and D-Bus are not touched. Installed for
// every test program by its main(), before anything connects or starts.
void allowOnlyLoopbackConnections();

// The proxy settings the programs a test starts inherit, for an environment a test makes of its own.
QProcessEnvironment offMachineGuardEnvironment();

// How many connections of started programs the guard has turned away so far.
int turnedAwayProgramConnections();

} // namespace ombrin::test
