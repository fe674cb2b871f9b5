#pragma once

namespace ombrin::test {

// Keeps every connection a test program makes on this machine: a connection to any host but a
// loopback one fails the running test, naming the host, and is sent to a closed port on 127.0.0.1
// instead, so no resolver is asked for the host and nothing leaves the machine. Installed for every
// test program by its main().
void allowOnlyLoopbackConnections();

} // namespace ombrin::test
