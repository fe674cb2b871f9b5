#pragma once

#include "store/legacy_note.h"

#include <QDateTime>
#include <QString>

#include <atomic>
#include <optional>

namespace ombrin {

// The kinds of file the share sheet makes on the device (the Word document comes from the backend).
enum class ShareFileKind { Text, Pdf, Audio };

// The outcome of writing one share file: its path, or the reason it could not be written.
struct ShareFileResult
{
    std::optional<QString> path;
    QString error;
    bool ok() const { return path.has_value(); }
};

// The documents one note is shared as: the plain-text document, the one-page PDF, the audio copy,
// and the rule that names them. Files are written into the private export folder.
class ShareDocuments
{
public:
    static constexpr int nameCharacterLimit = 50;
    // File systems allow 255 bytes; stay well under it, also for names made of long characters.
    static constexpr int nameByteLimit = 200;

    // The display title with blanks and the characters common file systems refuse as "_", at most 50
    // characters, the extension added;
    // the whole name at most 200 UTF-8 bytes, always cut between characters.
    static QString fileName(const QString &displayTitle, const QString &extension);
    static QString extension(ShareFileKind kind);

    // The plain-text document: title, date, duration, transcript, then summary and translation.
    static QString exportText(const LegacyNote &note, const QDateTime &now);

    // Writes the one Letter-size page (title, then the whole text document, cut at the page's
    // foot). False with a reason when the file cannot be written.
    static bool writePdf(const QString &path, const QString &displayTitle, const QString &document, QString *error);

    // Makes the file of a kind in the folder (replacing an earlier file of that name). No path and no
    // error for audio when the note has none; an error whenever the file is not there afterwards.
    // Audio is always AAC in .m4a, converted when the note's file holds anything else: call it off
    // the GUI thread for audio. Its conversion or copy ends, leaving no file, once stop (when given) is set.
    static ShareFileResult makeShareFile(const LegacyNote &note, ShareFileKind kind, const QString &folder,
                                         const QDateTime &now, const std::atomic<bool> *stop = nullptr);
    // The audio at source written to path as AAC in .m4a: copied when it is that already, else
    // converted. Reads the whole file; stops as makeShareFile does.
    static ShareFileResult writeAudioCopy(const QString &source, const QString &path,
                                          const std::atomic<bool> *stop = nullptr);
    // Writes bytes to a fresh file of that name in the folder.
    static ShareFileResult writeBytes(const QString &folder, const QString &fileName, const QByteArray &bytes);
};

} // namespace ombrin
