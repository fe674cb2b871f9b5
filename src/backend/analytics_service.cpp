#include "backend/analytics_service.h"

#include "backend/analytics_worker.h"
#include "backend/api_client.h"
#include "platform/app_info.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "platform/request_in_flight.h"

#include <QCoreApplication>
#include <QUuid>

#ifndef OMBRIN_ANALYTICS_KEY
#define OMBRIN_ANALYTICS_KEY ""
#endif

namespace ombrin {

namespace {

AnalyticsService *sharedService = nullptr;

void releaseShared()
{
    delete sharedService;
    sharedService = nullptr;
}

} // namespace

AnalyticsService &AnalyticsService::shared()
{
    if (!sharedService) {
        sharedService = new AnalyticsService();
        // Stopped with the application so that its thread never outlives the event system.
        qAddPostRoutine(releaseShared);
    }
    return *sharedService;
}

AnalyticsService::AnalyticsService(int queueLimit, QObject *parent)
    : QObject(parent)
    , m_worker(new AnalyticsWorker(queueLimit))
{
    m_thread.setObjectName(QStringLiteral("ombrin.analytics"));
    m_worker->moveToThread(&m_thread);
    connect(m_worker, &AnalyticsWorker::uploadFinished, this, &AnalyticsService::uploadFinished, Qt::QueuedConnection);
    connect(m_worker, &AnalyticsWorker::settled, this, [this](quint64 handled) {
        // Events handed over since are still on their way to the worker, or to an upload.
        if (handled == m_handedOver)
            m_inFlight.reset();
    }, Qt::QueuedConnection);
    m_thread.start();
}

AnalyticsService::~AnalyticsService()
{
    // The worker and its network access are deleted on their own thread.
    QMetaObject::invokeMethod(m_worker, [worker = m_worker] { delete worker; }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

QString AnalyticsService::distinctID()
{
    Preferences &prefs = Preferences::standard();
    if (const auto id = prefs.string(QStringLiteral("analytics_distinct_id")))
        return *id;
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    prefs.setString(QStringLiteral("analytics_distinct_id"), id);
    return id;
}

QString AnalyticsService::ingestionHost()
{
    return Preferences::standard().string(QStringLiteral("analytics_host")).value_or(QLatin1String(defaultIngestionHost));
}

QString AnalyticsService::projectKey()
{
    return Preferences::standard().string(QStringLiteral("analytics_project_key")).value_or(QLatin1String(OMBRIN_ANALYTICS_KEY));
}

std::optional<QUrl> AnalyticsService::batchURL()
{
    const QString host = ingestionHost();
    const QUrl url(host + QStringLiteral("/batch/"), QUrl::StrictMode);
    if (projectKey().isEmpty() || host.isEmpty() || !APIClient::isAllowedAddress(url))
        return std::nullopt;
    return url;
}

void AnalyticsService::listUpload()
{
    if (m_inFlight && !m_inFlight->isCancelled())
        return;
    // Not set up: the events only wait in their queue, and nothing is asked of anyone.
    const std::optional<QUrl> url = batchURL();
    if (!url)
        return;
    // One ended before is let go: the worker aborts its upload before it takes the events handed over from now on.
    m_inFlight = std::make_unique<RequestInFlight>(
        QStringLiteral("POST ") + url->toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment));
    connect(m_inFlight->cancellation().get(), &HttpCancellation::cancelled, this, [worker = m_worker] {
        QMetaObject::invokeMethod(worker, [worker] { worker->endUpload(); }, Qt::QueuedConnection);
    });
}

void AnalyticsService::track(const QString &event, const QVariantMap &properties)
{
    QJsonObject props = QJsonObject::fromVariantMap(properties);
    props.insert(QStringLiteral("app_version"), AppInfo::shortVersion());
    const QJsonObject record{
        {QStringLiteral("event"), event},
        {QStringLiteral("distinct_id"), distinctID()},
        // Taken here, on the caller's thread, where the program's clock lives.
        {QStringLiteral("timestamp"), Clock::shared().now().toUTC().toString(Qt::ISODate)},
        {QStringLiteral("properties"), props},
    };
    const quint64 number = ++m_handedOver;
    listUpload();
    QMetaObject::invokeMethod(m_worker, [worker = m_worker, record, number] { worker->enqueue(record, number); },
                              Qt::QueuedConnection);
}

void AnalyticsService::trackAppOpened()
{
    Preferences &prefs = Preferences::standard();
    const bool firstOpen = !prefs.boolValue(QStringLiteral("analytics_first_open_done")).value_or(false);
    if (firstOpen)
        prefs.setBool(QStringLiteral("analytics_first_open_done"), true);
    track(QStringLiteral("app_opened"), {{QStringLiteral("is_first_open"), firstOpen}});
}

} // namespace ombrin
