#include "backend/analytics_worker.h"

#include "backend/analytics_service.h"
#include "platform/preferences.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace ombrin {

namespace {

const QString queueKey = QStringLiteral("analytics_queue");
constexpr int uploadTimeoutMs = 60'000;

} // namespace

AnalyticsWorker::AnalyticsWorker(int queueLimit)
    : m_queueLimit(queueLimit)
{
}

QJsonArray AnalyticsWorker::readQueue()
{
    // Kept as JSON text: the preferences have no list-of-dictionaries kind. Anything that is
    // not an array of objects counts as empty and is overwritten by the next write.
    const auto bytes = Preferences::standard().data(queueKey);
    if (!bytes)
        return {};
    const QJsonDocument doc = QJsonDocument::fromJson(*bytes);
    if (!doc.isArray())
        return {};
    const QJsonArray queue = doc.array();
    for (const QJsonValue &v : queue) {
        if (!v.isObject())
            return {};
    }
    return queue;
}

void AnalyticsWorker::writeQueue(const QJsonArray &queue)
{
    Preferences::standard().setData(queueKey, QJsonDocument(queue).toJson(QJsonDocument::Compact));
}

void AnalyticsWorker::enqueue(const QJsonObject &record, quint64 number)
{
    m_handled = number;
    QJsonArray queue = readQueue();
    queue.append(record);
    while (queue.size() > m_queueLimit) {
        queue.removeFirst();
        if (m_uploading)
            ++m_droppedDuringUpload;
    }
    writeQueue(queue);
    flush();
    if (!m_uploading)
        Q_EMIT settled(m_handled);
}

void AnalyticsWorker::endUpload()
{
    m_flushWanted = false;
    if (m_reply)
        m_reply->abort(); // finishUpload runs now
    else
        Q_EMIT settled(m_handled);
}

void AnalyticsWorker::flush()
{
    if (m_uploading) {
        // The upload in flight is followed by one more for what arrived meanwhile.
        m_flushWanted = true;
        return;
    }
    m_flushWanted = false;
    const QJsonArray queue = readQueue();
    if (queue.isEmpty())
        return;
    const std::optional<QUrl> url = AnalyticsService::batchURL();
    if (!url)
        return; // not configured: the events stay queued
    const QJsonObject body{{QStringLiteral("api_key"), AnalyticsService::projectKey()}, {QStringLiteral("batch"), queue}};

    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    QNetworkRequest request(*url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    request.setTransferTimeout(uploadTimeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply *reply = m_network->post(request, QJsonDocument(body).toJson(QJsonDocument::Compact));
    m_reply = reply;
    m_uploading = true;
    m_droppedDuringUpload = 0;
    const qsizetype sent = queue.size();
    connect(reply, &QNetworkReply::finished, this, [this, reply, sent] { finishUpload(reply, sent); });
}

void AnalyticsWorker::finishUpload(QNetworkReply *reply, qsizetype sent)
{
    reply->deleteLater();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const bool accepted = status.isValid() && status.toInt() >= 200 && status.toInt() <= 299;
    if (accepted) {
        QJsonArray queue = readQueue();
        const qsizetype remove = qMin(qMax<qsizetype>(0, sent - m_droppedDuringUpload), queue.size());
        for (qsizetype i = 0; i < remove; ++i)
            queue.removeFirst();
        writeQueue(queue);
    }
    m_reply = nullptr;
    m_uploading = false;
    Q_EMIT uploadFinished(accepted);
    if (m_flushWanted)
        flush();
    if (!m_uploading)
        Q_EMIT settled(m_handled);
}

} // namespace ombrin
