#pragma once

#include "platform/http_exchange.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace ombrin {

// One request of the program from its first step to its last: a registration it waits for, the exchange itself
// and a resend all count. While it lives it is listed among the requests in flight; ending them (endAll) cancels
// it, so it stops at its next step and sends nothing more. A request may outlive the screen that asked for it on
// purpose; whoever ends a stretch of the program's life (a test case, say) ends what is still asked then, before
// the address and the store its next step would read are gone. GUI thread only.
class RequestInFlight
{
public:
    // what names the request where requests in flight are listed (its method and path; never a query or a token).
    // The request is cancelled as well when the caller's cancellation is.
    explicit RequestInFlight(QString what, const std::shared_ptr<HttpCancellation> &caller = {});
    ~RequestInFlight();
    RequestInFlight(const RequestInFlight &) = delete;
    RequestInFlight &operator=(const RequestInFlight &) = delete;

    // Cancelled by the caller or by endAll(): every step of the request is given it and checks it.
    const std::shared_ptr<HttpCancellation> &cancellation() const { return m_cancellation; }
    bool isCancelled() const { return m_cancellation->isCancelled(); }

    // The requests in flight now, oldest first.
    static QStringList all();
    // Cancels every request in flight. Each ends at its next step on the event loop; one started meanwhile (the
    // reaction of a caller to a cancelled request) is not cancelled.
    static void endAll();

private:
    QString m_what;
    std::shared_ptr<HttpCancellation> m_cancellation;
};

} // namespace ombrin
