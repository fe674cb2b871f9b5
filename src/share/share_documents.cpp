#include "share/share_documents.h"

#include "platform/audio_file_probe.h"
#include "platform/audio_transcoder.h"
#include "platform/grapheme_text.h"
#include "platform/paths.h"
#include "platform/shown_text.h"
#include "share/date_texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextBoundaryFinder>
#include <QTextLayout>

namespace ombrin {

namespace {

// The boundary positions after each of the first characters of text (grapheme clusters).
QList<qsizetype> characterEnds(const QString &text)
{
    QList<qsizetype> ends;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    while (finder.toNextBoundary() > 0)
        ends.append(finder.position());
    return ends;
}

// Draws text wrapped to the rectangle's width, only the lines that fit its height whole, so nothing
// past the rectangle reaches the page (not even as hidden text).
void drawClipped(QPainter &painter, const QRectF &rect, const QString &text, const QFont &font, const QColor &color)
{
    painter.save();
    painter.setPen(color);
    painter.setFont(font);
    qreal y = 0;
    const QStringList paragraphs = text.split(QLatin1Char('\n'));
    for (const QString &paragraph : paragraphs) {
        QTextLayout layout(paragraph, font, painter.device());
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        int fitting = 0;
        bool full = false;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(rect.width());
            if (y + line.height() > rect.height()) {
                full = true;
                break;
            }
            line.setPosition(QPointF(0, y));
            y += line.height();
            ++fitting;
        }
        layout.endLayout();
        for (int i = 0; i < fitting; ++i)
            layout.lineAt(i).draw(&painter, rect.topLeft());
        if (full)
            break;
    }
    painter.restore();
}

QString notWritten(const QString &path)
{
    return QString::fromUtf8(message::fileNotWritten).arg(QFileInfo(path).fileName());
}

QString fileError(const QFile &file, const QString &path)
{
    return file.errorString().isEmpty() ? notWritten(path) : file.errorString();
}

// The copy of an audio file as it is, in pieces so that a stop (the sheet gone, the program quitting) ends it at
// once. What was copied by then is removed here, on the copying thread: at a quit no event loop is left to do it.
ShareFileResult copyStoppably(QFile &source, const QString &path, const std::atomic<bool> *stop)
{
    constexpr qint64 pieceBytes = 1 << 20;
    const auto stopped = [stop] { return stop && stop->load(std::memory_order_relaxed); };
    if (!source.open(QIODevice::ReadOnly))
        return {std::nullopt, fileError(source, source.fileName())};
    QFile copy(path);
    if (!copy.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner))
        return {std::nullopt, fileError(copy, path)};
    QString error;
    while (!stopped()) {
        const QByteArray piece = source.read(pieceBytes);
        if (piece.isEmpty()) {
            if (!source.atEnd())
                error = fileError(source, source.fileName());
            break;
        }
        if (copy.write(piece) != piece.size()) {
            error = fileError(copy, path);
            break;
        }
    }
    if (error.isEmpty() && !copy.flush())
        error = fileError(copy, path);
    copy.close();
    if (stopped())
        error = QString::fromUtf8(QT_TRID_NOOP("The copy was stopped."));
    if (!error.isEmpty()) {
        QFile::remove(path);
        return {std::nullopt, error};
    }
    return {path, {}};
}

} // namespace

QString ShareDocuments::fileName(const QString &displayTitle, const QString &extension)
{
    QString base = displayTitle;
    base.replace(QLatin1Char(' '), QLatin1Char('_'));
    // The characters a common file system refuses in a name (FAT and NTFS media, which the file is often
    // copied to: \ / : * ? " < > | and the control characters U+0000 to U+001F) become "_" too; the date of
    // an untitled note holds a ":". Everything else stays as the title has it.
    static const QString refused = QStringLiteral("\\/:*?\"<>|");
    for (QChar &c : base) {
        if (c.unicode() < 0x20 || refused.contains(c))
            c = QLatin1Char('_');
    }
    base = leadingCharacters(base, nameCharacterLimit);
    const qsizetype budget = nameByteLimit - extension.toUtf8().size();
    if (base.toUtf8().size() > budget) {
        qsizetype keep = 0;
        for (qsizetype end : characterEnds(base)) {
            if (QStringView(base).left(end).toUtf8().size() > budget)
                break;
            keep = end;
        }
        base.truncate(keep);
    }
    return base + extension;
}

QString ShareDocuments::extension(ShareFileKind kind)
{
    switch (kind) {
    case ShareFileKind::Text:
        return QStringLiteral(".txt");
    case ShareFileKind::Pdf:
        return QStringLiteral(".pdf");
    case ShareFileKind::Audio:
        break;
    }
    return QStringLiteral(".m4a");
}

QString ShareDocuments::exportText(const LegacyNote &note, const QDateTime &now)
{
    QStringList lines{
        note.displayTitle(),
        QStringLiteral("Date: ") + DateTexts::relativeShort(note.createdAt, now),
        QStringLiteral("Duration: ") + note.formattedDuration(),
        QString(),
        QStringLiteral("--- Transcript ---"),
        note.transcript,
    };
    if (note.summary)
        lines << QString() << QStringLiteral("--- Summary ---") << *note.summary;
    if (note.translation)
        lines << QString() << QStringLiteral("--- Translation (") + note.translationLanguage.value_or(QString()) + QStringLiteral(") ---")
              << *note.translation;
    return lines.join(QLatin1Char('\n'));
}

bool ShareDocuments::writePdf(const QString &path, const QString &displayTitle, const QString &document, QString *error)
{
    {
        // Opened first, so a place that cannot be written is reported before any painting starts.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            if (error)
                *error = notWritten(path);
            return false;
        }
        QPdfWriter writer(&file);
        writer.setResolution(72); // one device unit per point
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        writer.setTitle(displayTitle);
        QPainter painter;
        if (!painter.begin(&writer)) {
            if (error)
                *error = notWritten(path);
            return false;
        }
        QFont title;
        title.setPointSizeF(18);
        title.setBold(true);
        QFont body;
        body.setPointSizeF(12);
        drawClipped(painter, QRectF(50, 50, 512, 30), displayTitle, title, Qt::black);
        // The dark grey of one-third white.
        drawClipped(painter, QRectF(50, 90, 512, 650), document, body, QColor::fromRgbF(1.0 / 3, 1.0 / 3, 1.0 / 3));
        painter.end();
    }
    if (QFileInfo(path).size() <= 0) {
        if (error)
            *error = notWritten(path);
        return false;
    }
    Paths::makePrivateFile(path);
    return true;
}

ShareFileResult ShareDocuments::makeShareFile(const LegacyNote &note, ShareFileKind kind, const QString &folder,
                                              const QDateTime &now, const std::atomic<bool> *stop)
{
    if (kind == ShareFileKind::Audio && !note.audioFilePath)
        return {};
    const QString path = QDir(folder).filePath(fileName(note.displayTitle(), extension(kind)));
    QFile::remove(path);
    switch (kind) {
    case ShareFileKind::Text: {
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(exportText(note, now).toUtf8()) < 0 || !file.commit())
            return {std::nullopt, file.errorString()};
        Paths::makePrivateFile(path);
        return {path, {}};
    }
    case ShareFileKind::Pdf: {
        QString error;
        if (!writePdf(path, note.displayTitle(), exportText(note, now), &error)) {
            QFile::remove(path);
            return {std::nullopt, error};
        }
        return {path, {}};
    }
    case ShareFileKind::Audio:
        return writeAudioCopy(*note.audioFilePath, path, stop);
    }
    return {};
}

ShareFileResult ShareDocuments::writeAudioCopy(const QString &source, const QString &path, const std::atomic<bool> *stop)
{
    QFile file(source);
    if (!file.exists())
        return {std::nullopt, fileError(file, source)};
    // The name promises AAC in MP4: an imported MP3, WAV or FLAC is converted, never renamed.
    const std::optional<AudioFileInfo> info = AudioFileProbe::probe(source);
    if (info && info->isAacInMp4()) {
        if (ShareFileResult copied = copyStoppably(file, path, stop); !copied.ok())
            return copied;
    } else {
        try {
            AudioTranscoder::toM4aBlocking(source, path, stop);
        } catch (const TranscodeError &e) {
            QFile::remove(path);
            return {std::nullopt, e.description()};
        }
    }
    Paths::makePrivateFile(path);
    return {path, {}};
}

ShareFileResult ShareDocuments::writeBytes(const QString &folder, const QString &name, const QByteArray &bytes)
{
    const QString path = QDir(folder).filePath(name);
    QFile::remove(path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        const QString error = fileError(file, path);
        file.close();
        QFile::remove(path);
        return {std::nullopt, error};
    }
    file.close();
    Paths::makePrivateFile(path);
    return {path, {}};
}

} // namespace ombrin
