#include "support/fake_sync_server.h"

#include "support/fake_backend.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <utility>
#include <vector>

namespace ombrin::test {

void FakeSyncServer::install(FakeBackend &backend)
{
    backend.handle(QStringLiteral("POST"), QStringLiteral("/api/v1/sync/push"), [this](const RecordedRequest &request) {
        const QJsonDocument doc = QJsonDocument::fromJson(request.body);
        if (!doc.isObject() || !doc.object().value(QStringLiteral("notes")).isArray()
            || !doc.object().value(QStringLiteral("folders")).isArray())
            return ScriptedReply::detail(422, QStringLiteral("bad push body"));
        ScriptedReply reply = ScriptedReply::json(pushReply(doc.object()));
        std::lock_guard lock(m_mutex);
        reply.stall = std::exchange(m_stallNextPush, false);
        return reply;
    });
    backend.handle(QStringLiteral("GET"), QStringLiteral("/api/v1/sync/changes"), [this](const RecordedRequest &request) {
        bool ok = false;
        const qint64 since = request.queryItem(QStringLiteral("since")).toLongLong(&ok);
        if (!ok)
            return ScriptedReply::detail(422, QStringLiteral("bad cursor"));
        ScriptedReply reply = ScriptedReply::json(changesSince(since));
        std::lock_guard lock(m_mutex);
        reply.stall = std::exchange(m_stallNextPull, false);
        return reply;
    });
}

void FakeSyncServer::stallNextPush()
{
    std::lock_guard lock(m_mutex);
    m_stallNextPush = true;
}

void FakeSyncServer::stallNextPull()
{
    std::lock_guard lock(m_mutex);
    m_stallNextPull = true;
}

void FakeSyncServer::store(std::map<QString, Entry> &records, const QJsonObject &record)
{
    const QString id = record.value(QStringLiteral("id")).toString().toUpper();
    const qint64 updated = record.value(QStringLiteral("updated_at_ms")).toInteger();
    const auto it = records.find(id);
    if (it != records.end() && it->second.record.value(QStringLiteral("updated_at_ms")).toInteger() > updated)
        return; // an older change loses
    records[id] = Entry{record, ++m_lastChange};
}

QJsonObject FakeSyncServer::pushReply(const QJsonObject &body)
{
    std::lock_guard lock(m_mutex);
    const QJsonArray notes = body.value(QStringLiteral("notes")).toArray();
    const QJsonArray folders = body.value(QStringLiteral("folders")).toArray();
    for (const QJsonValue &v : notes)
        store(m_notes, v.toObject());
    for (const QJsonValue &v : folders)
        store(m_folders, v.toObject());
    return {{QStringLiteral("accepted_notes"), notes.size()},
            {QStringLiteral("accepted_folders"), folders.size()},
            {QStringLiteral("server_time_ms"), QDateTime::currentMSecsSinceEpoch()}};
}

QJsonObject FakeSyncServer::changesSince(qint64 cursor) const
{
    std::lock_guard lock(m_mutex);
    struct Change
    {
        qint64 change;
        bool isNote;
        const QJsonObject *record;
    };
    std::vector<Change> changes;
    for (const auto &[id, entry] : m_notes)
        if (entry.change > cursor)
            changes.push_back({entry.change, true, &entry.record});
    for (const auto &[id, entry] : m_folders)
        if (entry.change > cursor)
            changes.push_back({entry.change, false, &entry.record});
    std::sort(changes.begin(), changes.end(), [](const Change &a, const Change &b) { return a.change < b.change; });
    const bool more = changes.size() > size_t(m_pageSize);
    if (more)
        changes.resize(size_t(m_pageSize));
    QJsonArray notes;
    QJsonArray folders;
    for (const Change &c : changes)
        (c.isNote ? notes : folders).append(*c.record);
    const qint64 next = changes.empty() ? std::max(cursor, m_lastChange) : changes.back().change;
    return {{QStringLiteral("notes"), notes},
            {QStringLiteral("folders"), folders},
            {QStringLiteral("cursor"), next},
            {QStringLiteral("has_more"), more}};
}

QJsonObject FakeSyncServer::note(const QString &id) const
{
    std::lock_guard lock(m_mutex);
    const auto it = m_notes.find(id.toUpper());
    return it == m_notes.end() ? QJsonObject() : it->second.record;
}

QJsonObject FakeSyncServer::folder(const QString &id) const
{
    std::lock_guard lock(m_mutex);
    const auto it = m_folders.find(id.toUpper());
    return it == m_folders.end() ? QJsonObject() : it->second.record;
}

int FakeSyncServer::noteCount() const
{
    std::lock_guard lock(m_mutex);
    return int(m_notes.size());
}

} // namespace ombrin::test
