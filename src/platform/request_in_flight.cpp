#include "platform/request_in_flight.h"

#include <QList>

namespace ombrin {

namespace {

// Never released: a request still under way as the program ends takes itself off the list after every static.
QList<RequestInFlight *> &requestsInFlight()
{
    static auto *const requests = new QList<RequestInFlight *>;
    return *requests;
}

} // namespace

RequestInFlight::RequestInFlight(QString what, const std::shared_ptr<HttpCancellation> &caller)
    : m_what(std::move(what))
    , m_cancellation(std::make_shared<HttpCancellation>())
{
    if (caller && caller->isCancelled())
        m_cancellation->cancel();
    else if (caller)
        QObject::connect(caller.get(), &HttpCancellation::cancelled, m_cancellation.get(), &HttpCancellation::cancel);
    requestsInFlight().append(this);
}

RequestInFlight::~RequestInFlight() { requestsInFlight().removeOne(this); }

QStringList RequestInFlight::all()
{
    QStringList names;
    for (const RequestInFlight *request : std::as_const(requestsInFlight()))
        names.append(request->m_what);
    return names;
}

void RequestInFlight::endAll()
{
    const QList<RequestInFlight *> now = requestsInFlight();
    for (RequestInFlight *request : now) {
        // A cancel can end others at once (the waiters of a registration): only those still listed are cancelled.
        if (requestsInFlight().contains(request))
            request->m_cancellation->cancel();
    }
}

} // namespace ombrin
