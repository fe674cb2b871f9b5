#include "pipeline/file_import_service.h"

#include "platform/audio_file_probe.h"
#include "platform/audio_transcoder.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "platform/shown_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QtConcurrent/QtConcurrentRun>

#include <QCoro/QCoroFuture>


namespace ombrin {

AudioPrepError::AudioPrepError(Kind kind, qint64 bytes, const QString &message)
    : std::runtime_error(describe(kind, bytes, message).toStdString())
    , m_kind(kind)
    , m_bytes(bytes)
    , m_message(message)
    , m_description(describe(kind, bytes, message))
{
}

QString AudioPrepError::describe(Kind kind, qint64 bytes, const QString &message)
{
    switch (kind) {
    case Kind::tooLarge: {
        char number[64];
        std::snprintf(number, sizeof number, "%.0f", static_cast<double>(bytes) / 1048576.0);
        return QString::fromUtf8(message::audioTooLarge)
            .arg(QString::fromLatin1(number));
    }
    case Kind::extractionFailed:
        return QString::fromUtf8(message::audioNotExtracted).arg(message);
    case Kind::noAudioTrack:
        return QStringLiteral(QT_TRID_NOOP("This video has no audio track to transcribe."));
    case Kind::noAudio:
        return QStringLiteral(QT_TRID_NOOP("This file has no audio to transcribe. It may be empty or not an audio file."));
    }
    return {};
}

FileImportError::FileImportError(const QString &description)
    : std::runtime_error(description.toStdString())
    , m_description(description)
{
}

FileImportService::FileImportService(std::optional<QString> importDirectory)
    : m_importDirectory(std::move(importDirectory))
{
    if (m_importDirectory)
        Paths::makePrivateDir(*m_importDirectory);
}

FileImportService &FileImportService::shared()
{
    static FileImportService service;
    return service;
}

QString FileImportService::importDirectory() const
{
    // The shared service follows $OMBRIN_HOME, which only tests change while running.
    return m_importDirectory ? *m_importDirectory : Paths::importsDir();
}

const QStringList &FileImportService::audioTypes()
{
    static const QStringList types = [] {
        const QString generic = QStringLiteral("audio/*");
        QMimeDatabase db;
        auto known = [&](const char *name) {
            const QMimeType type = db.mimeTypeForName(QString::fromLatin1(name));
            return type.isValid() ? type.name() : generic;
        };
        return QStringList{generic, QStringLiteral("audio/mp4"), QStringLiteral("audio/mpeg"), QStringLiteral("audio/wav"),
                           known("audio/aac"), known("audio/x-m4a"), known("audio/flac")};
    }();
    return types;
}

const QStringList &FileImportService::videoTypes()
{
    static const QStringList types{QStringLiteral("video/*")};
    return types;
}

const QStringList &FileImportService::passThroughExtensions()
{
    static const QStringList extensions{"m4a", "mp3", "wav", "aac", "flac", "ogg", "caf", "mpga", "mpeg", "webm"};
    return extensions;
}

namespace {

// The copy of an import, on a worker; the failure's text, or nothing.
std::optional<QString> copyPickedFile(QString pickedPath, QString target)
{
    const QString name = QFileInfo(pickedPath).fileName();
    QFile source(pickedPath);
    if (!source.exists())
        return QString::fromUtf8(message::fileMissing).arg(name);
    if (QFile::exists(target))
        return QString::fromUtf8(message::fileNameTaken).arg(name);
    // One open of the source, read to its end: a source that is a stream (a pipe, a device) is read
    // once, and its writer never finds the reader gone.
    const auto failed = [&](const QString &reason) -> std::optional<QString> {
        QFile::remove(target);
        return QString::fromUtf8(message::fileNotCopied).arg(name, reason);
    };
    if (!source.open(QIODevice::ReadOnly))
        return QString::fromUtf8(message::fileNotCopied).arg(name, source.errorString());
    QFile copy(target);
    if (!copy.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return QString::fromUtf8(message::fileNotCopied).arg(name, copy.errorString());
    Paths::makePrivateFile(target);
    QByteArray block(1 << 20, Qt::Uninitialized);
    for (;;) {
        const qint64 read = source.read(block.data(), block.size());
        if (read < 0)
            return failed(source.errorString());
        if (read == 0)
            break;
        if (copy.write(block.constData(), read) != read)
            return failed(copy.errorString());
    }
    if (!copy.flush())
        return failed(copy.errorString());
    copy.close();
    if (copy.error() != QFileDevice::NoError)
        return failed(copy.errorString());
    return std::nullopt;
}

} // namespace

QCoro::Task<QString> FileImportService::importFile(QString pickedPath) const
{
    QString target = QDir(importDirectory())
                         .filePath(QStringLiteral("import_") + Clock::secondsText(Clock::shared().secondsSince1970())
                                   + QLatin1Char('_') + QFileInfo(pickedPath).fileName());
    // A large file or a slow disk would stall the screens: the copy runs on a worker.
    QFuture<std::optional<QString>> copying = QtConcurrent::run(&copyPickedFile, pickedPath, target);
    std::optional<QString> failure = co_await copying;
    if (failure)
        throw FileImportError(*failure);
    co_return target;
}

namespace {

// Why the file's audio cannot be transcribed, or nothing when it decodes. Reads the file: on a worker.
std::optional<AudioPrepError::Kind> inaudibility(QString path)
{
    if (AudioFileProbe::decodesAudio(path))
        return std::nullopt;
    // A video by what it holds, whatever its name: its sound track is what is missing. (A container that holds
    // sound alone as well, Matroska's, does not say so: such a file gets the other text.)
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchContent);
    return type.name().startsWith(QLatin1String("video/")) ? AudioPrepError::Kind::noAudioTrack
                                                           : AudioPrepError::Kind::noAudio;
}

} // namespace

QCoro::Task<> FileImportService::checkAudible(QString path)
{
    QFuture<std::optional<AudioPrepError::Kind>> decoding = QtConcurrent::run(&inaudibility, path);
    const std::optional<AudioPrepError::Kind> inaudible = co_await decoding;
    if (inaudible == AudioPrepError::Kind::noAudioTrack)
        throw AudioPrepError::noAudioTrack();
    if (inaudible)
        throw AudioPrepError::noAudio();
}

QString FileImportService::exportName(const QString &sourcePath)
{
    QString stem = QFileInfo(sourcePath).completeBaseName();
    if (!stem.startsWith(QStringLiteral("import_")))
        stem.prepend(QStringLiteral("import_"));
    return stem + QStringLiteral(".m4a");
}

QString FileImportService::pickedName(const QString &path)
{
    const QRegularExpression copyName(QStringLiteral("^import_[0-9]+(?:\\.[0-9]+)?_(.+)$"));
    const QString name = QFileInfo(path).fileName();
    const QRegularExpressionMatch match = copyName.match(name);
    return match.hasMatch() ? match.captured(1) : name;
}

void FileImportService::checkExportedFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists() || info.size() <= 0)
        throw AudioPrepError::extractionFailed(QStringLiteral(QT_TRID_NOOP("Produced an empty audio file.")));
    if (info.size() > extractionLimitBytes) {
        const qint64 size = info.size();
        QFile::remove(path);
        throw AudioPrepError::tooLarge(size);
    }
}

QCoro::Task<QString> FileImportService::prepareForTranscription(QString path) const
{
    if (passThroughExtensions().contains(QFileInfo(path).suffix().toLower())) {
        // Uploaded as it is, so its audio is checked first: the service would take an empty or
        // renamed file and fail only after the upload.
        co_await checkAudible(path);
        co_return path;
    }
    const QString output = QDir(importDirectory()).filePath(exportName(path));
    try {
        co_await AudioTranscoder::toM4a(path, output);
    } catch (const TranscodeError &e) {
        switch (e.kind()) {
        case TranscodeError::Kind::NoAudioTrack:
            throw AudioPrepError::noAudioTrack();
        case TranscodeError::Kind::Failed:
            throw AudioPrepError::extractionFailed(e.description().isEmpty() ? QStringLiteral(QT_TRID_NOOP("Export failed."))
                                                                              : e.description());
        case TranscodeError::Kind::CannotOpen:
            throw; // not media at all: the media library's own error
        }
    }
    checkExportedFile(output);
    co_return output;
}

} // namespace ombrin
