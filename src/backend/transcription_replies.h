#pragma once

#include "store/transcript_segment.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace ombrin {

// Reply of the transcription upload (POST /api/v1/transcribe/).
struct TranscribeResponse
{
    QString transcript;
    double duration_seconds = 0;
    std::optional<QList<TranscriptSegment>> segments; // missing or null: nothing; [] an empty list

    static TranscribeResponse fromJson(const QByteArray &bytes);
    static TranscribeResponse fromJsonObject(const QJsonObject &object);
    bool operator==(const TranscribeResponse &) const = default;
};

// Reply of POST /api/v1/ai/action.
struct AISummaryResponse
{
    QString result;
    QString action;

    static AISummaryResponse fromJson(const QByteArray &bytes);
    static AISummaryResponse fromJsonObject(const QJsonObject &object);
    bool operator==(const AISummaryResponse &) const = default;
};

} // namespace ombrin
