#pragma once

#include "store/transcript_segment.h"

#include <QList>
#include <QString>

#include <QCoro/QCoroTask>

#include <optional>

namespace ombrin {

// The result of transcribing one recorded file: the transcript with its segments and duration, or
// the message that a failed note keeps.
struct TranscriptionOutcome
{
    struct Success
    {
        QString transcript;
        std::optional<QList<TranscriptSegment>> segments;
        double duration = 0;
    };

    static TranscriptionOutcome success(QString transcript, std::optional<QList<TranscriptSegment>> segments,
                                        double duration)
    {
        TranscriptionOutcome o;
        o.m_success = Success{std::move(transcript), std::move(segments), duration};
        return o;
    }
    static TranscriptionOutcome failure(QString message)
    {
        TranscriptionOutcome o;
        o.m_failureMessage = std::move(message);
        return o;
    }

    bool isSuccess() const { return m_success.has_value(); }
    // Valid only for a success.
    const Success &value() const { return *m_success; }
    // Empty for a success.
    QString failureMessage() const { return m_failureMessage; }

private:
    std::optional<Success> m_success;
    QString m_failureMessage;
};

// Uploads a recorded file for transcription. Never throws: every failure is a failure outcome.
// The recording view model is the program's one implementation.
class Transcriber
{
public:
    virtual ~Transcriber() = default;
    virtual QCoro::Task<TranscriptionOutcome> transcribe(QString path) = 0;
};

} // namespace ombrin
