#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QThread>
#include <QUrl>
#include <QVariantMap>

#include <memory>
#include <optional>

namespace ombrin {

class AnalyticsWorker;
class RequestInFlight;

// Usage events, queued in the standard preferences ("analytics_queue", at most 500, oldest
// dropped first) and uploaded as one batch after each new event. Callers fire and forget:
// recording never blocks, fails or reports. The queue is read and written only on the service's
// own worker thread, which also owns the network access; one upload is in flight at a time.
//
// The ingestion host ("analytics_host") and the project key ("analytics_project_key") are
// settings with built-in defaults; an empty key or host keeps events queued. The key is never logged.
//
// While uploads are set up, the upload is listed among the program's requests in flight from the
// moment an event is handed to the worker until the worker has dealt with it and no upload is in
// flight; ending the requests in flight aborts the upload, and its events stay queued.
class AnalyticsService : public QObject
{
    Q_OBJECT
public:
    static AnalyticsService &shared();

    explicit AnalyticsService(int queueLimit = 500, QObject *parent = nullptr);
    ~AnalyticsService() override;

    void track(const QString &event, const QVariantMap &properties = {});
    // "app_opened" with "is_first_open": true exactly once per installation.
    void trackAppOpened();

    // The installation's anonymous id, created on first use.
    static QString distinctID();
    static QString ingestionHost();
    static QString projectKey();
    // Where a batch goes; nothing while there is no key, no host, or a host that is not allowed.
    static std::optional<QUrl> batchURL();

    static constexpr const char *defaultIngestionHost = "https://us.i.posthog.com";

Q_SIGNALS:
    // After each upload ends (on this object's thread); accepted is true for a 2xx reply.
    void uploadFinished(bool accepted);

private:
    void listUpload();

    QThread m_thread;
    AnalyticsWorker *m_worker;
    // Events handed to the worker.
    quint64 m_handedOver = 0;
    std::unique_ptr<RequestInFlight> m_inFlight;
};

} // namespace ombrin
