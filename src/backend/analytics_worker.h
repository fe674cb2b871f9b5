#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>

class QNetworkAccessManager;
class QNetworkReply;

namespace ombrin {

// The analytics queue's owner, living on the analytics thread: every read and write of
// "analytics_queue" and every upload happens here, one at a time in submission order.
class AnalyticsWorker : public QObject
{
    Q_OBJECT
public:
    explicit AnalyticsWorker(int queueLimit);

    // Appends the record, trims the queue to its limit and uploads.
    void enqueue(const QJsonObject &record);

Q_SIGNALS:
    void uploadFinished(bool accepted);

private:
    static QJsonArray readQueue();
    static void writeQueue(const QJsonArray &queue);
    void flush();
    void finishUpload(QNetworkReply *reply, qsizetype sent);

    int m_queueLimit;
    QNetworkAccessManager *m_network = nullptr;
    bool m_uploading = false;
    bool m_flushWanted = false;
    // Records dropped from the front by the cap while the upload was in flight: the first
    // (sent - dropped) records are then exactly the ones that upload carried.
    qsizetype m_droppedDuringUpload = 0;
};

} // namespace ombrin
