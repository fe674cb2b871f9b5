#include "platform/audio_transcoder.h"

#include "platform/media_module.h"
#include "platform/paths.h"
#include "platform/recording_file.h"
#include "platform/shown_text.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QPromise>
#include <QtConcurrent/QtConcurrentRun>

#include <QCoro/QCoroFuture>

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>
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

// Set once the application object goes: a rewrite still under way is of use to nobody then.
// Plain and never destroyed, so a rewrite's thread may still read it while the program ends.
constinit std::atomic<bool> programEnding{false};

// The files being rewritten in place. Never freed: a rewrite stuck on a disk that does not answer
// may still reach it while the program ends.
struct Rewrites
{
    std::mutex mutex;
    std::condition_variable changed;
    QStringList paths;
};

Rewrites &rewrites()
{
    static Rewrites *all = new Rewrites;
    return *all;
}

// As the application object goes: each rewrite stops at its next step, leaving its original as it
// was. One the disk holds up past the wait any disk call gets at a quit is left behind; the program
// ends without it, and the next start does it again.
void stopRewrites()
{
    programEnding = true;
    Rewrites &all = rewrites();
    std::unique_lock lock(all.mutex);
    if (all.changed.wait_for(lock, RecordingFile::finishWait, [&] { return all.paths.isEmpty(); }))
        return;
    for (const QString &path : std::as_const(all.paths))
        qWarning().noquote() << "AudioTranscoder: the disk holds up the rewrite of" << QFileInfo(path).fileName()
                             << "at exit; the file stays as it was, for the next start";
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

TranscodeResult AudioTranscoder::remuxInPlaceBlocking(const QString &path, const std::atomic<bool> *stop)
{
    const media::Api &api = mediaApi();
    const QFileInfo info(path);
    // Beside the original, so the final rename stays on one file system and replaces it whole;
    // hidden, so no scan takes it for a recording; ending in .m4a, the only name the muxer takes
    // without a warning.
    const QString temporary = info.absolutePath() + QStringLiteral("/.") + info.completeBaseName() + QStringLiteral(".remux.m4a");
    QFile::remove(temporary);
    media::TranscodeOutcome outcome = api.remux(path, temporary, stop);
    if (!outcome.failureKind && stop && stop->load()) {
        outcome.failureKind = int(TranscodeError::Kind::Failed);
        outcome.failure = QStringLiteral(QT_TRID_NOOP("The conversion was stopped."));
    }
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
    // Not the global thread pool: the application object's end waits for every task of it, and a
    // rewrite stuck on a frozen disk would hold the quit until the disk thaws. A thread of its own,
    // detached, which the end waits for only within a bound (stopRewrites).
    static std::once_flag watchEnd;
    std::call_once(watchEnd, [] { qAddPostRoutine(&stopRewrites); });
    {
        std::lock_guard lock(rewrites().mutex);
        rewrites().paths.append(path);
    }
    QPromise<Outcome> promise;
    QFuture<Outcome> done = promise.future();
    std::thread([path, promise = std::move(promise)]() mutable {
        promise.start();
        promise.addResult(catching([&] { return remuxInPlaceBlocking(path, &programEnding); }));
        promise.finish();
        Rewrites &all = rewrites();
        std::lock_guard lock(all.mutex);
        all.paths.removeOne(path);
        all.changed.notify_all();
    }).detach();
    Outcome outcome = co_await done;
    if (auto *error = std::get_if<TranscodeError>(&outcome))
        throw *error;
    co_return std::get<TranscodeResult>(outcome);
}

} // namespace ombrin
