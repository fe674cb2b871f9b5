#pragma once

#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <optional>
#include <stdexcept>

namespace ombrin {

// Why an imported file could not be made into uploadable audio.
class AudioPrepError : public std::runtime_error
{
public:
    enum class Kind { tooLarge, extractionFailed, noAudioTrack, noAudio };

    static AudioPrepError tooLarge(qint64 bytes) { return AudioPrepError(Kind::tooLarge, bytes, {}); }
    static AudioPrepError extractionFailed(const QString &message) { return AudioPrepError(Kind::extractionFailed, 0, message); }
    static AudioPrepError noAudioTrack() { return AudioPrepError(Kind::noAudioTrack, 0, {}); }
    // An audio file (by its name) with nothing in it that decodes: empty, or not audio at all.
    static AudioPrepError noAudio() { return AudioPrepError(Kind::noAudio, 0, {}); }

    Kind kind() const { return m_kind; }
    qint64 bytes() const { return m_bytes; }
    QString message() const { return m_message; }
    // The text shown to the user.
    QString errorDescription() const { return m_description; }
    QString description() const { return m_description; }

private:
    AudioPrepError(Kind kind, qint64 bytes, const QString &message);
    static QString describe(Kind kind, qint64 bytes, const QString &message);

    Kind m_kind;
    qint64 m_bytes;
    QString m_message;
    QString m_description;
};

// A file operation of the import failed (the file is gone, no permission, the name is taken).
class FileImportError : public std::runtime_error
{
public:
    explicit FileImportError(const QString &description);
    QString description() const { return m_description; }

private:
    QString m_description;
};

// Turns a file picked outside the program into a local audio file the transcription upload takes:
// copies it into the Imports folder, and converts anything but common audio formats to AAC in .m4a.
// Every file it writes is named "import_...", which tells the note where to find its audio.
class FileImportService
{
public:
    static constexpr qint64 extractionLimitBytes = 26214400; // 25 MiB

    // With no folder given, the documents folder's Imports directory.
    explicit FileImportService(std::optional<QString> importDirectory = std::nullopt);
    static FileImportService &shared();

    QString importDirectory() const;

    // MIME types the file picker offers for an audio import (seven entries) and a video import.
    static const QStringList &audioTypes();
    static const QStringList &videoTypes();
    // Lower-case extensions uploaded as they are.
    static const QStringList &passThroughExtensions();

    // Copies the picked file to Imports/import_<seconds since 1970>_<file name>; returns the copy's
    // path. Throws FileImportError; leaves nothing behind on failure. The copy runs on a worker.
    QCoro::Task<QString> importFile(QString pickedPath) const;
    // The file to upload: the given one for a pass-through extension once its audio is found to
    // decode, otherwise its audio exported to Imports/import_<name>.m4a. Throws AudioPrepError, or
    // TranscodeError when the file is not media; nothing is uploaded then.
    QCoro::Task<QString> prepareForTranscription(QString path) const;
    // Throws AudioPrepError when the file holds no audio the media library decodes, whatever its name
    // says: noAudioTrack for a video by its content, noAudio for anything else (empty, only a header, a
    // header that claims what is not there, a text, a document). Decoding reads the file: on a worker.
    static QCoro::Task<> checkAudible(QString path);

    // The export's name for a source file ("Talk.mkv" gives "import_Talk.m4a").
    static QString exportName(const QString &sourcePath);
    // The name the person knows an import's file by: that of the file picked for a copy
    // ("import_1765561200.5_Talk.mkv" gives "Talk.mkv"), its base name for an export of one
    // ("import_1765561200.5_Talk.m4a" gives "Talk.m4a"); any other file's own name.
    static QString pickedName(const QString &path);
    // Checks an exported file against the limit; an oversized file is removed.
    static void checkExportedFile(const QString &path);

private:
    std::optional<QString> m_importDirectory;
};

} // namespace ombrin
