#include "platform/audio_transcoder.h"

#include "platform/media_module.h"
#include "platform/paths.h"
#include "platform/shown_text.h"

#include <QFile>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentRun>

#include <QCoro/QCoroFuture>

#include <filesystem>
#include <functional>
#include <variant>

namespace ombrin {

TranscodeError::TranscodeError(Kind kind, const QString &description)
    : std::runtime_error(description.toStdString())
    , m_kind(kind)
    , m_description(description)
{
}

namespace {

const media::Api &mediaApi()
{
    QString why;
    const media::Api *api = media::api(&why);
    if (!api)
        throw TranscodeError(TranscodeError::Kind::Failed, why);
    return *api;
}

void throwOnFailure(const media::TranscodeOutcome &outcome)
{
    if (outcome.failureKind)
        throw TranscodeError(TranscodeError::Kind(*outcome.failureKind), outcome.failure);
}

using Outcome = std::variant<TranscodeResult, TranscodeError>;

Outcome catching(const std::function<TranscodeResult()> &work)
{
    try {
        return work();
    } catch (const TranscodeError &e) {
        return e;
    }
}

Outcome convertCatching(const QString &inputPath, const QString &outputPath)
{
    return catching([&] { return AudioTranscoder::toM4aBlocking(inputPath, outputPath); });
}

Outcome remuxCatching(const QString &path)
{
    return catching([&] { return AudioTranscoder::remuxInPlaceBlocking(path); });
}

} // namespace

TranscodeResult AudioTranscoder::toM4aBlocking(const QString &inputPath, const QString &outputPath,
                                               const std::atomic<bool> *stop)
{
    const media::TranscodeOutcome outcome
        = mediaApi().toM4a(inputPath, outputPath, sampleRate, bitRate, minimumInputRate, maximumInputRate, stop);
    throwOnFailure(outcome);
    Paths::makePrivateFile(outputPath);
    TranscodeResult result;
    result.durationSeconds = outcome.durationSeconds;
    result.bytesWritten = QFileInfo(outputPath).size();
    return result;
}

QCoro::Task<TranscodeResult> AudioTranscoder::toM4a(QString inputPath, QString outputPath)
{
    Outcome outcome = co_await QtConcurrent::run(&convertCatching, inputPath, outputPath);
    if (auto *error = std::get_if<TranscodeError>(&outcome))
        throw *error;
    co_return std::get<TranscodeResult>(outcome);
}

TranscodeResult AudioTranscoder::remuxInPlaceBlocking(const QString &path)
{
    const media::Api &api = mediaApi();
    const QFileInfo info(path);
    // Beside the original, so the final rename stays on one file system and replaces it whole;
    // hidden, so no scan takes it for a recording; ending in .m4a, the only name the muxer takes
    // without a warning.
    const QString temporary = info.absolutePath() + QStringLiteral("/.") + info.completeBaseName() + QStringLiteral(".remux.m4a");
    QFile::remove(temporary);
    const media::TranscodeOutcome outcome = api.remux(path, temporary);
    if (outcome.failureKind)
        QFile::remove(temporary);
    throwOnFailure(outcome);
    // The rewritten file takes the original's place: it is as private as the original.
    Paths::makePrivateFile(temporary);
    TranscodeResult result;
    result.durationSeconds = outcome.durationSeconds;
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(temporary).toStdString(), QFile::encodeName(path).toStdString(), error);
    if (error) {
        QFile::remove(temporary);
        throw TranscodeError(TranscodeError::Kind::Failed,
                             QString::fromUtf8(message::fileNotReplaced)
                                 .arg(QString::fromStdString(error.message())));
    }
    result.bytesWritten = QFileInfo(path).size();
    return result;
}

QCoro::Task<TranscodeResult> AudioTranscoder::remuxInPlace(QString path)
{
    Outcome outcome = co_await QtConcurrent::run(&remuxCatching, path);
    if (auto *error = std::get_if<TranscodeError>(&outcome))
        throw *error;
    co_return std::get<TranscodeResult>(outcome);
}

} // namespace ombrin
