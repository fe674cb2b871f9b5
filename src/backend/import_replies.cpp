/*
 * Turns the replies of the podcast and video imports into typed records. Each fromJson has
 * wire::parseObject refuse bytes that are not a JSON object, then passes the object to
 * fromJsonObject, which can also be called directly on an object already parsed. Fields are read
 * one by one, and a decoding error leaves the caller with no partial record.
 */
#include "backend/import_replies.h"

#include "backend/wire_json.h"

namespace ombrin {

PodcastSubmitResponse PodcastSubmitResponse::fromJson(const QByteArray &bytes)
{
    return fromJsonObject(wire::parseObject(bytes));
}

PodcastSubmitResponse PodcastSubmitResponse::fromJsonObject(const QJsonObject &object)
{
    // The braces fill the members in declaration order, so these reads must follow the struct;
    // job_id and status are both texts, and swapping them would still compile.
    return {json::requiredString(object, "job_id"), json::requiredString(object, "status"),
            json::optionalString(object, "title"), wire::optionalInteger(object, "duration_seconds")};
}

PodcastStatusResponse PodcastStatusResponse::fromJson(const QByteArray &bytes)
{
    return fromJsonObject(wire::parseObject(bytes));
}

PodcastStatusResponse PodcastStatusResponse::fromJsonObject(const QJsonObject &object)
{
    PodcastStatusResponse r;
    r.job_id = json::requiredString(object, "job_id");
    r.status = json::requiredString(object, "status");
    r.title = json::optionalString(object, "title");
    r.show_name = json::optionalString(object, "show_name");
    r.transcript = json::optionalString(object, "transcript");
    r.segments = wire::optionalSegments(object, "segments");
    r.duration_seconds = wire::optionalInteger(object, "duration_seconds");
    r.language = json::optionalString(object, "language");
    r.error = json::optionalString(object, "error");
    return r;
}

YouTubeImportResponse YouTubeImportResponse::fromJson(const QByteArray &bytes)
{
    return fromJsonObject(wire::parseObject(bytes));
}

YouTubeImportResponse YouTubeImportResponse::fromJsonObject(const QJsonObject &object)
{
    YouTubeImportResponse r;
    r.video_id = json::requiredString(object, "video_id");
    r.title = json::optionalString(object, "title");
    r.transcript = json::requiredString(object, "transcript");
    r.language = json::optionalString(object, "language");
    r.duration_seconds = wire::optionalInteger(object, "duration_seconds");
    // The key itself is required, so a reply without captions to list has to send [] instead of
    // leaving it out.
    r.available_languages = json::requiredStringArray(object, "available_languages");
    return r;
}

} // namespace ombrin
