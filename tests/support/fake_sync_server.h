#pragma once

#include <QJsonObject>
#include <QString>

#include <map>
#include <mutex>

namespace ombrin::test {

class FakeBackend;

// The sync endpoints of the backend with state: pushed notes and folders are kept in memory (a newer
// or equal change time replaces a record) and every accepted record gets the next change number;
// a page of changes lists the records changed after the cursor, oldest change first. One account:
// every device that talks to it shares the records. Usable by tests and by the demo backend.
class FakeSyncServer
{
public:
    explicit FakeSyncServer(int pageSize = 100) : m_pageSize(pageSize) {}

    // Answers POST /api/v1/sync/push and GET /api/v1/sync/changes on the fake.
    void install(FakeBackend &backend);

    // The next push is stored at once but answered only at FakeBackend::releaseStalls().
    void stallNextPush();
    // The next page of changes is read at once but answered only at FakeBackend::releaseStalls().
    void stallNextPull();

    // The stored record of a note or folder (empty when there is none), by upper-case id.
    QJsonObject note(const QString &id) const;
    QJsonObject folder(const QString &id) const;
    int noteCount() const;

private:
    struct Entry
    {
        QJsonObject record;
        qint64 change = 0;
    };
    QJsonObject pushReply(const QJsonObject &body);
    QJsonObject changesSince(qint64 cursor) const;
    void store(std::map<QString, Entry> &records, const QJsonObject &record);

    const int m_pageSize;
    mutable std::mutex m_mutex;
    std::map<QString, Entry> m_notes;
    std::map<QString, Entry> m_folders;
    qint64 m_lastChange = 0;
    bool m_stallNextPush = false;
    bool m_stallNextPull = false;
};

} // namespace ombrin::test
