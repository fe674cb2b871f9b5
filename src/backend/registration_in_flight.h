#pragma once

#include <QObject>

#include <exception>

namespace ombrin {

// The one device registration in flight, shared by every caller that waits for it.
// Each waiter checks `done` and otherwise awaits `finished`, then rethrows `error`.
class RegistrationInFlight : public QObject
{
    Q_OBJECT
public:
    bool done = false;
    std::exception_ptr error;

Q_SIGNALS:
    void finished();
};

} // namespace ombrin
