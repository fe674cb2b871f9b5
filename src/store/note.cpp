/*
 * Describes the stored note to the store and converts between its untyped value slots and typed
 * C++ values. makeEntity lists the columns once, with codecs that turn segments and speaker names
 * into JSON bytes and back; every Note is constructed on that shared description. Getters and
 * setters then address a slot by its Property number, with a null QVariant standing for an absent
 * optional. The transcript and its preview are two slots that have to change together, which
 * setTranscript takes care of. legacySnapshot copies the slots out into the plain record that the
 * rest of the program works with.
 */
#include "store/note.h"

#include "store/audio_files.h"
#include "store/decoding_error.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace ombrin {

namespace {

// Encodes the segment list as a compact JSON array. Decoding gives nullopt for bytes that are not
// valid JSON, for JSON that is not an array, and for a segment that cannot be read, so a
// DecodingError does not leave the codec.
StoreCodec segmentsCodec()
{
    return {
        [](const QVariant &value) {
            return QJsonDocument(TranscriptSegment::listToJson(value.value<QList<TranscriptSegment>>())).toJson(QJsonDocument::Compact);
        },
        [](const QByteArray &bytes) -> std::optional<QVariant> {
            QJsonParseError error{};
            const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
            if (error.error != QJsonParseError::NoError || !document.isArray())
                return std::nullopt;
            try {
                return QVariant::fromValue(TranscriptSegment::listFromJson(document.array()));
            } catch (const DecodingError &) {
                return std::nullopt;
            }
        },
    };
}

// Encodes the names as one JSON object, so an empty map becomes {} and reads back as an empty map,
// which is different from no map at all.
StoreCodec speakerNamesCodec()
{
    return {
        [](const QVariant &value) {
            QJsonObject object;
            const auto names = value.value<QMap<QString, QString>>();
            for (auto it = names.cbegin(); it != names.cend(); ++it)
                object.insert(it.key(), it.value());
            return QJsonDocument(object).toJson(QJsonDocument::Compact);
        },
        [](const QByteArray &bytes) -> std::optional<QVariant> {
            QJsonParseError error{};
            const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
            if (error.error != QJsonParseError::NoError || !document.isObject())
                return std::nullopt;
            QMap<QString, QString> names;
            const QJsonObject object = document.object();
            for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
                // One value that is not a string rejects the whole map; toString would otherwise
                // turn it into an empty name without notice.
                if (!it.value().isString())
                    return std::nullopt;
                names.insert(it.key(), it.value().toString());
            }
            return QVariant::fromValue(names);
        },
    };
}

// Builds the column list. The order of the append calls must match Note::Property entry by entry,
// because the getters and setters use the enum value as the slot number: Id is 0 and is appended
// first, Preview is 19 and is appended last. A column added or moved here needs the same change in
// the enum, or the slots after it hold the wrong values.
StoreEntity makeEntity()
{
    auto text = [](const char *name, bool optional) {
        StoreProperty p;
        p.name = QLatin1String(name);
        p.type = StoreType::Text;
        p.optional = optional;
        return p;
    };
    auto typed = [](const char *name, StoreType type, bool optional) {
        StoreProperty p;
        p.name = QLatin1String(name);
        p.type = type;
        p.optional = optional;
        return p;
    };
    StoreEntity e;
    e.name = QStringLiteral("Note");
    // The id is the one unique column; the note is looked up and told apart by it.
    StoreProperty id = typed("id", StoreType::Uuid, false);
    id.unique = true;
    e.properties.append(id);
    e.properties.append(text("title", false));
    e.properties.append(text("transcript", false));
    StoreProperty segments = typed("segments", StoreType::Coded, true);
    segments.codec = segmentsCodec();
    e.properties.append(segments);
    StoreProperty speakers = typed("speakerNames", StoreType::Coded, true);
    speakers.codec = speakerNamesCodec();
    e.properties.append(speakers);
    e.properties.append(text("summary", true));
    e.properties.append(text("translation", true));
    e.properties.append(text("translationLanguage", true));
    StoreProperty audio = text("audioFileName", true);
    // The column was once called audioFilePath; the old name is kept here so that its values can
    // be carried over to the new one.
    audio.previousName = QStringLiteral("audioFilePath");
    e.properties.append(audio);
    e.properties.append(typed("duration", StoreType::Double, false));
    StoreProperty created = typed("createdAt", StoreType::Date, false);
    created.indexed = true;
    e.properties.append(created);
    e.properties.append(typed("updatedAt", StoreType::Date, false));
    StoreProperty folder = typed("folder", StoreType::Uuid, true);
    folder.relationshipTo = QStringLiteral("Folder");
    e.properties.append(folder);
    StoreProperty folderID = typed("folderID", StoreType::Uuid, true);
    folderID.indexed = true;
    e.properties.append(folderID);
    // A required column with a default, so a note made without chat messages holds an empty JSON
    // array and not null.
    StoreProperty chat = text("chatMessagesJSON", false);
    chat.defaultValue = QStringLiteral("[]");
    e.properties.append(chat);
    StoreProperty status = text("transcriptionStatus", false);
    status.defaultValue = QStringLiteral("success");
    e.properties.append(status);
    e.properties.append(text("lastTranscriptionError", true));
    e.properties.append(text("podcastJobID", true));
    e.properties.append(typed("transcriptionStartedAt", StoreType::Date, true));
    // Kept beside the transcript and in one index with the other list columns: reading the list
    // then reads that index only, never the transcripts' overflow pages.
    StoreProperty preview = text("preview", true);
    // SQL substr counts from 1, so this takes characters 1 to 100 of the transcript. It must cut
    // as previewOf does, or filled previews would differ from those that setTranscript writes.
    preview.fillExpression = QStringLiteral("substr(transcript, 1, %1)").arg(Note::previewLength);
    e.properties.append(preview);
    // A column that the list starts to read has to be added here as well; otherwise the read goes
    // back to the table row.
    e.coveringIndexes.append({QStringLiteral("list"),
                              {QStringLiteral("createdAt"), QStringLiteral("id"), QStringLiteral("title"),
                               QStringLiteral("updatedAt"), QStringLiteral("duration"),
                               QStringLiteral("transcriptionStatus"), QStringLiteral("folderID"),
                               QStringLiteral("preview")}});
    // Note's constructor calls entity(), so this may run only after the description is finished.
    // Calling it inside makeEntity would enter the initialisation of the static in entity() a
    // second time.
    e.make = [] { return std::make_shared<Note>(); };
    return e;
}

} // namespace

// Built on first use and kept until the program ends, so the reference handed to each StoreObject
// stays valid.
const StoreEntity &Note::entity()
{
    static const StoreEntity e = makeEntity();
    return e;
}

Note::Note()
    : StoreObject(entity())
{
}

std::shared_ptr<Note> Note::create(const QUuid &id, const QString &title, const QString &transcript,
                                   const std::optional<QString> &summary, const std::optional<QString> &translation,
                                   const std::optional<QString> &translationLanguage,
                                   const std::optional<QString> &audioFileName, double duration,
                                   const QDateTime &createdAt, const QDateTime &updatedAt)
{
    auto note = std::make_shared<Note>();
    // The id has no setter, so it is written to its slot directly, here and nowhere else in this
    // class.
    note->setValue(Id, id);
    note->setTitle(title);
    // Also fills the preview, so a new note needs no separate step for it.
    note->setTranscript(transcript);
    note->setSummary(summary);
    note->setTranslation(translation);
    note->setTranslationLanguage(translationLanguage);
    note->setAudioFileName(audioFileName);
    note->setDuration(duration);
    note->setCreatedAt(createdAt);
    note->setUpdatedAt(updatedAt);
    return note;
}

void Note::setTranscript(const QString &v)
{
    setValue(Transcript, v);
    setValue(Preview, previewOf(v));
}

// Walks the text by code points, while QString counts UTF-16 units. With 99 letters followed by an
// emoji, the first 99 steps bring end to 99 and the last adds 2, so the result has 100 characters
// but 101 units. A high surrogate that is the very last unit counts as one, which keeps end within
// the text; a shorter transcript comes back whole.
QString Note::previewOf(const QString &transcript)
{
    qsizetype end = 0;
    for (int n = 0; n < previewLength && end < transcript.size(); ++n)
        end += transcript[end].isHighSurrogate() && end + 1 < transcript.size() ? 2 : 1;
    return transcript.left(end);
}

// Null is the only sign of absence, so a getter for an optional column has to test it before
// converting: toString on a null value would give an empty string.
std::optional<QString> Note::text(Property p) const
{
    const QVariant &v = value(p);
    return v.isNull() ? std::nullopt : std::optional<QString>(v.toString());
}

// Writes an invalid QVariant for nullopt, which text() reads back as nullopt.
void Note::setText(Property p, const std::optional<QString> &v)
{
    setValue(p, v ? QVariant(*v) : QVariant());
}

std::optional<QUuid> Note::uuid(Property p) const
{
    const QVariant &v = value(p);
    return v.isNull() ? std::nullopt : std::optional<QUuid>(v.toUuid());
}

void Note::setUuid(Property p, const std::optional<QUuid> &v)
{
    setValue(p, v ? QVariant(*v) : QVariant());
}

std::optional<QList<TranscriptSegment>> Note::segments() const
{
    const QVariant &v = value(Segments);
    if (v.isNull())
        return std::nullopt;
    return v.value<QList<TranscriptSegment>>();
}

// An empty list is stored as a list and stays distinct from nullopt.
void Note::setSegments(const std::optional<QList<TranscriptSegment>> &v)
{
    setValue(Segments, v ? QVariant::fromValue(*v) : QVariant());
}

std::optional<QMap<QString, QString>> Note::speakerNames() const
{
    const QVariant &v = value(SpeakerNames);
    if (v.isNull())
        return std::nullopt;
    return v.value<QMap<QString, QString>>();
}

void Note::setSpeakerNames(const std::optional<QMap<QString, QString>> &v)
{
    setValue(SpeakerNames, v ? QVariant::fromValue(*v) : QVariant());
}

std::optional<QDateTime> Note::transcriptionStartedAt() const
{
    const QVariant &v = value(TranscriptionStartedAt);
    return v.isNull() ? std::nullopt : std::optional<QDateTime>(v.toDateTime());
}

void Note::setTranscriptionStartedAt(const std::optional<QDateTime> &v)
{
    setValue(TranscriptionStartedAt, v ? QVariant(*v) : QVariant());
}

// Builds a detached copy: later changes to the record do not reach the note. Tags keep their empty
// default, as the stored note has no such column, and isProcessing is written as false whatever
// the note's own transient flag says.
LegacyNote Note::legacySnapshot(const QString &documentsDir) const
{
    LegacyNote record;
    record.id = id();
    record.title = title();
    record.transcript = transcript();
    record.summary = summary();
    record.translation = translation();
    record.translationLanguage = translationLanguage();
    // Only a bare name (or none at all) may become a path: a stored name that reaches outside the
    // audio folders is not handed to anyone.
    if (const auto name = audioFileName(); name && (name->isEmpty() || AudioFiles::isBareFileName(*name)))
        record.audioFilePath = AudioFiles::pathFor(documentsDir, *name);
    record.duration = duration();
    record.createdAt = createdAt();
    record.updatedAt = updatedAt();
    record.isProcessing = false;
    record.folderID = folderID();
    record.segments = segments();
    record.transcriptionStatus = transcriptionStatus();
    record.lastTranscriptionError = lastTranscriptionError();
    record.podcastJobID = podcastJobID();
    record.transcriptionStartedAt = transcriptionStartedAt();
    record.speakerNames = speakerNames();
    return record;
}

} // namespace ombrin
