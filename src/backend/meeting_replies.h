#pragma once

#include "store/transcript_segment.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace ombrin {

// Replies of the meeting notetaker bot. Status values the bot screen tells apart (exact case):
// "joining", "in_waiting_room", "in_call", "done", "error".

// POST /api/v1/meeting/join and POST /api/v1/meeting/<bot id>/leave
struct MeetingJoinResponse
{
    QString bot_id;
    QString status;

    static MeetingJoinResponse fromJson(const QByteArray &bytes);
    static MeetingJoinResponse fromJsonObject(const QJsonObject &object);
    bool operator==(const MeetingJoinResponse &) const = default;
};

// GET /api/v1/meeting/<bot id>. Note the key "duration" (not "duration_seconds").
struct MeetingStatusResponse
{
    QString bot_id;
    QString status;
    std::optional<QList<TranscriptSegment>> segments;
    QString transcript; // may be empty
    double duration = 0;

    static MeetingStatusResponse fromJson(const QByteArray &bytes);
    static MeetingStatusResponse fromJsonObject(const QJsonObject &object);
    bool operator==(const MeetingStatusResponse &) const = default;
};

} // namespace ombrin
