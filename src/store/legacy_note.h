#pragma once

#include "store/transcript_segment.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <optional>

namespace ombrin {

// How dates are written inside the JSON of a record list.
enum class DateCoding {
    Iso8601,            // "2024-05-01T12:34:56Z": internet date-time, no fractional seconds
    SecondsSince2001,   // a number: seconds since 1 January 2001 00:00:00 UTC
};

// The in-memory record of a note that screens, the pipeline and the notes view model exchange.
// Identified by id (which callers do not change once made); no whole-value equality.
struct LegacyNote
{
    QUuid id;
    QString title;
    QString transcript;
    std::optional<QString> summary;
    std::optional<QString> translation;
    std::optional<QString> translationLanguage;
    // An absolute file path (the store keeps only the bare file name).
    std::optional<QString> audioFilePath;
    double duration = 0;
    QDateTime createdAt;
    QDateTime updatedAt;
    bool isProcessing = false;
    std::optional<QUuid> folderID;
    QStringList tags;
    std::optional<QList<TranscriptSegment>> segments;
    // "processing", "success" or "failed".
    QString transcriptionStatus = QStringLiteral("success");
    // Why a failed note failed; on a transcribed note, what became of its audio once it was lost.
    std::optional<QString> lastTranscriptionError;
    std::optional<QString> podcastJobID;
    std::optional<QDateTime> transcriptionStartedAt;
    std::optional<QMap<QString, QString>> speakerNames;

    // The title, or when it is empty the creation time as a medium date and short time in the
    // user's locale and time zone.
    QString displayTitle() const;
    // "m:ss" of the duration.
    QString formattedDuration() const;
    // Whether the audio file it names is there; asked of the file system each time.
    bool hasAudioFile() const;
    // Its audio is gone for good, so nothing can play or transcribe it again: a failed note with
    // no audio file and no job on the service to ask again, or a transcribed one that kept its
    // texts when its audio never reached the disk (it says why in lastTranscriptionError).
    bool audioLost() const;

    // Strict reading: a missing required key or a wrongly typed value throws DecodingError. The five
    // fields not in the JSON (status and the processing details) read as "success" and absent.
    static LegacyNote fromJson(const QJsonValue &value, DateCoding dates);
    static QList<LegacyNote> listFromJson(const QByteArray &json, DateCoding dates);
    // Absent optional fields are left out, never written as null.
    QJsonObject toJson(DateCoding dates) const;
};

namespace json {
QDateTime requiredDate(const QJsonObject &object, const char *key, DateCoding dates);
QJsonValue dateValue(const QDateTime &date, DateCoding dates);
} // namespace json

} // namespace ombrin
