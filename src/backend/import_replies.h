/*
 * Plain value records for the import replies, filled by their static fromJson functions. A podcast
 * takes two kinds of reply, tied together by job_id: one for the submission and one for the state
 * of the job. A video import has no job and carries its transcript in the single reply.
 */
#pragma once

#include "store/transcript_segment.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace ombrin {

// Replies of the podcast and online-video imports. Their "duration_seconds" is a whole number.

// POST /api/v1/import/podcast
struct PodcastSubmitResponse
{
    QString job_id;
    QString status;
    std::optional<QString> title;
    // A JSON 90 or 90.0 gives 90, while 90.5 is refused with a DecodingError; a missing or null
    // key gives nullopt, not 0.
    std::optional<qint64> duration_seconds;

    static PodcastSubmitResponse fromJson(const QByteArray &bytes);
    static PodcastSubmitResponse fromJsonObject(const QJsonObject &object);
    bool operator==(const PodcastSubmitResponse &) const = default;
};

// GET /api/v1/import/podcast/<job id>
struct PodcastStatusResponse
{
    QString job_id;
    QString status; // "completed", "failed", anything else: still running (exact case)
    std::optional<QString> title;
    std::optional<QString> show_name;
    // Optional because a job's status can arrive without it; check for a value even after
    // isCompleted(), which looks at the status text alone.
    std::optional<QString> transcript;
    std::optional<QList<TranscriptSegment>> segments;
    std::optional<qint64> duration_seconds;
    std::optional<QString> language;
    std::optional<QString> error;

    // For a status such as "Completed" or "queued", this and isFailed() are both false, which
    // counts as still running.
    bool isCompleted() const { return status == QLatin1String("completed"); }
    bool isFailed() const { return status == QLatin1String("failed"); }

    static PodcastStatusResponse fromJson(const QByteArray &bytes);
    static PodcastStatusResponse fromJsonObject(const QJsonObject &object);
    bool operator==(const PodcastStatusResponse &) const = default;
};

// POST /api/v1/import/youtube
struct YouTubeImportResponse
{
    QString video_id;
    std::optional<QString> title;
    QString transcript;
    std::optional<QString> language;
    std::optional<qint64> duration_seconds;
    QStringList available_languages; // may be empty

    static YouTubeImportResponse fromJson(const QByteArray &bytes);
    static YouTubeImportResponse fromJsonObject(const QJsonObject &object);
    bool operator==(const YouTubeImportResponse &) const = default;
};

} // namespace ombrin
