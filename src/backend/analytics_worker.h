#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QPointer>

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

    // Appends the record, trims the queue to its limit and uploads. number counts the records handed to the
    // worker, so that settled() can say which it has dealt with.
    void enqueue(const QJsonObject &record, quint64 number);
    // Aborts the upload in flight, if any, and the one that would follow it: what it carried stays queued.
    void endUpload();

Q_SIGNALS:
    void uploadFinished(bool accepted);
    // No upload is in flight, and every record up to handled has been dealt with.
    void settled(quint64 handled);

private:
    static QJsonArray readQueue();
    static void writeQueue(const QJsonArray &queue);
    void flush();
    void finishUpload(QNetworkReply *reply, qsizetype sent);

    int m_queueLimit;
    QNetworkAccessManager *m_network = nullptr;
    QPointer<QNetworkReply> m_reply;
    quint64 m_handled = 0;
    bool m_uploading = false;
    bool m_flushWanted = false;
    // Records dropped from the front by the cap while the upload was in flight: the first
    // (sent - dropped) records are then exactly the ones that upload carried.
    qsizetype m_droppedDuringUpload = 0;
};

} // namespace ombrin
