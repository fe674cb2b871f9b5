/*
 * Converts notes to and from JSON and answers questions about their title, length and audio. The
 * date helpers at the top serve both directions and support two codings, a number of seconds since
 * 2001 or ISO 8601 text, and folders use them too. fromJson throws on the first bad field, while
 * toJson leaves out optional fields that are unset. audioLost builds on hasAudioFile, which looks
 * at the disk on each call.
 */
#include "store/legacy_note.h"

#include "platform/date_format.h"
#include "platform/uuid_text.h"
#include "store/decoding_error.h"
#include "store/duration_text.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTimeZone>

namespace ombrin {

namespace {

// 1 January 2001 00:00:00 UTC in seconds since 1970.
constexpr qint64 referenceDateOffset = 978307200;

} // namespace

namespace json {

QDateTime requiredDate(const QJsonObject &object, const char *key, DateCoding dates)
{
    if (dates == DateCoding::SecondsSince2001) {
        // Shifts to the 1970 epoch and rounds to the nearest millisecond, as truncating could lose
        // one to floating-point error: 0.5 becomes 978307200500 ms.
        const double seconds = requiredDouble(object, key);
        return QDateTime::fromMSecsSinceEpoch(qint64(std::llround((seconds + referenceDateOffset) * 1000.0)), Qt::UTC);
    }
    // Narrower than Qt::ISODate, which would also take a time without a zone and read it as local.
    // Fractions of a second are refused as well.
    static const QRegularExpression form(QStringLiteral(
        "^\\d{4}-\\d{2}-\\d{2}T\\d{2}:\\d{2}:\\d{2}(Z|[+-]\\d{2}:?\\d{2})$"));
    const QString text = requiredString(object, key);
    // The pattern checks only the shape; a month of 13 matches it and is caught by isValid.
    QDateTime date = form.match(text).hasMatch() ? QDateTime::fromString(text, Qt::ISODate) : QDateTime();
    if (!date.isValid())
        throw DecodingError(QStringLiteral("\"%1\": expected an ISO 8601 date").arg(QLatin1String(key)));
    // Offsets are folded into UTC: 12:00:00+02:00 becomes 10:00:00.
    return date.toUTC();
}

QJsonValue dateValue(const QDateTime &date, DateCoding dates)
{
    // The reverse of requiredDate's shift, keeping milliseconds: 978307200500 ms gives 0.5.
    if (dates == DateCoding::SecondsSince2001)
        return date.toMSecsSinceEpoch() / 1000.0 - double(referenceDateOffset);
    // The Z is literal text in the pattern, so the date must be turned to UTC first. Milliseconds
    // are dropped.
    return date.toUTC().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'"));
}

} // namespace json

QString LegacyNote::displayTitle() const
{
    return title.isEmpty() ? DateFormat::mediumDateShortTime(createdAt) : title;
}

QString LegacyNote::formattedDuration() const
{
    // The fraction is cut, not rounded: 75.9 seconds gives "1:15".
    return minutesSecondsText(duration);
}

bool LegacyNote::hasAudioFile() const
{
    // The tests run in this order so that the path is read only when set. A directory at that path
    // does not count.
    return audioFilePath && !audioFilePath->isEmpty() && QFileInfo(*audioFilePath).isFile();
}

// With no file on disk, a "failed" note counts as lost unless podcastJobID is set, and a "success"
// note only when it still carries lastTranscriptionError. Any other status gives false.
bool LegacyNote::audioLost() const
{
    if (hasAudioFile())
        return false;
    if (transcriptionStatus == QLatin1String("failed"))
        return !podcastJobID;
    return transcriptionStatus == QLatin1String("success") && lastTranscriptionError.has_value();
}

// transcriptionStatus, lastTranscriptionError and podcastJobID are neither read here nor written
// by toJson, so a decoded note keeps their initial values.
LegacyNote LegacyNote::fromJson(const QJsonValue &value, DateCoding dates)
{
    const QJsonObject object = json::object(value, "note");
    LegacyNote note;
    note.id = json::requiredUuid(object, "id");
    note.title = json::requiredString(object, "title");
    note.transcript = json::requiredString(object, "transcript");
    note.summary = json::optionalString(object, "summary");
    note.translation = json::optionalString(object, "translation");
    note.translationLanguage = json::optionalString(object, "translationLanguage");
    note.audioFilePath = json::optionalString(object, "audioFilePath");
    note.duration = json::requiredDouble(object, "duration");
    note.createdAt = json::requiredDate(object, "createdAt", dates);
    note.updatedAt = json::requiredDate(object, "updatedAt", dates);
    note.isProcessing = json::requiredBool(object, "isProcessing");
    note.folderID = json::optionalUuid(object, "folderID");
    note.tags = json::requiredStringArray(object, "tags");
    // Absent or null leaves segments unset, which is distinct from a list that is set but empty.
    const QJsonValue segments = object.value(QLatin1String("segments"));
    if (!segments.isUndefined() && !segments.isNull())
        note.segments = TranscriptSegment::listFromJson(segments);
    return note;
}

QList<LegacyNote> LegacyNote::listFromJson(const QByteArray &data, DateCoding dates)
{
    return json::decodeList<LegacyNote>(data, "notes", [dates](const QJsonValue &item) { return fromJson(item, dates); });
}

QJsonObject LegacyNote::toJson(DateCoding dates) const
{
    QJsonObject object{
        {QStringLiteral("id"), uuidText(id)},
        {QStringLiteral("title"), title},
        {QStringLiteral("transcript"), transcript},
        {QStringLiteral("duration"), duration},
        {QStringLiteral("createdAt"), json::dateValue(createdAt, dates)},
        {QStringLiteral("updatedAt"), json::dateValue(updatedAt, dates)},
        {QStringLiteral("isProcessing"), isProcessing},
        {QStringLiteral("tags"), QJsonArray::fromStringList(tags)},
    };
    // An unset value leaves its key out instead of writing null; an empty string is set, so it is
    // written.
    auto put = [&](const char *key, const std::optional<QString> &value) {
        if (value)
            object.insert(QLatin1String(key), *value);
    };
    put("summary", summary);
    put("translation", translation);
    put("translationLanguage", translationLanguage);
    put("audioFilePath", audioFilePath);
    if (folderID)
        object.insert(QStringLiteral("folderID"), uuidText(*folderID));
    if (segments)
        object.insert(QStringLiteral("segments"), TranscriptSegment::listToJson(*segments));
    return object;
}

} // namespace ombrin
