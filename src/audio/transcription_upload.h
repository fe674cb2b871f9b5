#pragma once

#include "store/transcript_segment.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <QCoro/QCoroTask>

#include <memory>

#include <exception>
#include <functional>
#include <optional>

namespace ombrin {

class HttpCancellation;

// What the backend returns for an uploaded recording, as far as the audio side reads it.
struct TranscriptionReply
{
    QString transcript;
    std::optional<QList<TranscriptSegment>> segments;
    double durationSeconds = 0;
};

// How an upload reports a failed backend reply (an APIError): with the error's own text, which may
// be absent. Any other exception is a local or transport failure.
struct UploadRefused : std::exception
{
    std::optional<QString> description;
    explicit UploadRefused(std::optional<QString> text) : description(std::move(text)) {}
    const char *what() const noexcept override { return "backend error"; }
};

// Uploads an audio file (absolute path) for batch transcription with an optional language code.
// Cancelling ends the upload where it is (none: it always runs to its end).
using TranscriptionUpload = std::function<QCoro::Task<TranscriptionReply>(
    QString path, std::optional<QString> language, std::shared_ptr<HttpCancellation> cancellation)>;
// The live-transcription stream address for these language codes, or none when signed out.
using StreamAddress = std::function<std::optional<QUrl>(QStringList languages)>;

// The backend client's versions (APIClient::shared()).
TranscriptionUpload defaultTranscriptionUpload();
StreamAddress defaultStreamAddress();

} // namespace ombrin
