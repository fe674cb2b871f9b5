/*
 * Turns a timed transcript into list rows and keeps one highlight flag per row for the playback
 * position. setSegments() works out the labels and colours once for the whole list, so data() only
 * looks them up, and setCurrentTime() afterwards touches just the flags. The segments, the rows
 * and the flags share one index and have the same length, so they must be replaced together inside
 * a model reset. The static helpers hold the rules for speaker names, colours, time labels and the
 * active interval, and use no model state.
 */
#include "notedetail/aligned_transcript_model.h"

#include "platform/text_trim.h"
#include "ui/language_manager.h"

#include <QHash>
#include <QSet>

#include <charconv>
#include <cmath>

namespace ombrin {

AlignedTranscriptModel::AlignedTranscriptModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

// Rebuilds every row from scratch. The last playback time is kept, so the new rows are highlighted
// for the current position without waiting for the next time update.
void AlignedTranscriptModel::setSegments(const QList<TranscriptSegment> &segments,
                                         const std::optional<QMap<QString, QString>> &speakerNames)
{
    beginResetModel();
    m_segments = segments;
    m_rows.clear();
    m_rows.reserve(segments.size());
    m_active.assign(segments.size(), false);
    // Worked out once for the list: asking again for each row would scan the segments every time.
    const bool multiple = hasMultipleSpeakers(segments);
    for (qsizetype i = 0; i < segments.size(); ++i) {
        const TranscriptSegment &segment = segments.at(i);
        Row row;
        row.timeLabel = timeLabel(segment.start);
        // A label is shown only for a segment that has a speaker, which is what makes the
        // dereferences below valid.
        if (showsSpeakerLabel(segments, i, multiple)) {
            row.speakerLabel = speakerDisplayName(*segment.speaker, speakerNames);
            row.speakerColor = speakerColor(*segment.speaker);
        }
        m_rows.push_back(row);
        m_active[i] = isActive(segment, m_time);
    }
    endResetModel();
}

void AlignedTranscriptModel::setCurrentTime(double seconds)
{
    m_time = seconds;
    // Only rows whose highlight flips are repainted; a 2-hour transcript has ~1,500 rows and the
    // position moves ten times a second.
    for (qsizetype i = 0; i < m_segments.size(); ++i) {
        const bool active = isActive(m_segments.at(i), seconds);
        if (active != m_active[i]) {
            m_active[i] = active;
            const QModelIndex changed = index(int(i));
            // Naming the one role tells views that text and labels, and so the row's height, are
            // unchanged.
            Q_EMIT dataChanged(changed, changed, {ActiveRole});
        }
    }
}

int AlignedTranscriptModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(m_segments.size());
}

QVariant AlignedTranscriptModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_segments.size())
        return {};
    const qsizetype i = index.row();
    switch (role) {
    case Qt::DisplayRole: return m_segments.at(i).text;
    case SegmentRole: return QVariant::fromValue(m_segments.at(i));
    case TimeLabelRole: return m_rows[i].timeLabel;
    case SpeakerLabelRole: return m_rows[i].speakerLabel;
    case SpeakerColorRole: return m_rows[i].speakerColor;
    // The flags are a vector<bool>, whose elements are proxies, so the cast makes a real bool for
    // the QVariant.
    case ActiveRole: return bool(m_active[i]);
    default: return {};
    }
}

// Accepts "7", "+7" and "-7"; gives nothing for "", "-", "7a" or a number beyond 64 bits.
std::optional<qint64> AlignedTranscriptModel::wholeNumber(const QString &speakerID)
{
    const QByteArray bytes = speakerID.toLatin1();
    // Characters outside Latin-1 are either dropped, which the size shows, or replaced, which the
    // digit check below rejects.
    if (speakerID.isEmpty() || bytes.size() != speakerID.size())
        return std::nullopt;
    const char *begin = bytes.constData();
    const char *end = begin + bytes.size();
    bool negative = false;
    if (*begin == '+' || *begin == '-') {
        negative = *begin == '-';
        ++begin;
    }
    // A sign alone is not a number.
    if (begin == end)
        return std::nullopt;
    for (const char *p = begin; p != end; ++p)
        if (*p < '0' || *p > '9')
            return std::nullopt;
    // Parse with the sign so that the most negative value still fits.
    QByteArray digits = QByteArray(begin, end - begin);
    // A plus sign stays off because from_chars does not accept one.
    if (negative)
        digits.prepend('-');
    qint64 value = 0;
    const auto result = std::from_chars(digits.constData(), digits.constData() + digits.size(), value);
    if (result.ec != std::errc() || result.ptr != digits.constData() + digits.size())
        return std::nullopt;
    return value;
}

QString AlignedTranscriptModel::speakerDisplayName(const QString &speakerID,
                                                   const std::optional<QMap<QString, QString>> &speakerNames)
{
    if (speakerNames) {
        const auto found = speakerNames->constFind(speakerID);
        // A custom name of only spaces and tabs counts as none, but a usable name is returned
        // untrimmed.
        if (found != speakerNames->constEnd() && !trimSpacesAndTabs(*found).isEmpty())
            return *found;
    }
    const std::optional<qint64> n = wholeNumber(speakerID);
    // Id 1 gives A, 26 gives Z and 27 gives A again, since (27 - 1) % 26 is 0. Zero and negative
    // ids fall through to their own text.
    if (n && *n > 0)
        return localized("Speaker %1").arg(QChar(u'A' + int((*n - 1) % 26)));
    return speakerID;
}

QList<QColor> AlignedTranscriptModel::speakerPalette()
{
    // The platform's named colours, light appearance.
    return {QColor(0, 122, 255),  QColor(52, 199, 89),  QColor(255, 149, 0), QColor(175, 82, 222),
            QColor(255, 45, 85),  QColor(255, 59, 48),  QColor(48, 176, 199), QColor(88, 86, 214)};
}

QColor AlignedTranscriptModel::speakerColor(const QString &speakerID)
{
    static const QList<QColor> palette = speakerPalette();
    const std::optional<qint64> n = wholeNumber(speakerID);
    // Ids 1 and 9 both take the first colour, as 0 % 8 and 8 % 8 are 0. The divisor must equal the
    // palette's length.
    if (n && *n > 0)
        return palette.at(int((*n - 1) % 8));
    // qHash is seeded per run; an unsigned value needs no sign handling.
    return palette.at(int(qHash(speakerID) % 8));
}

QString AlignedTranscriptModel::timeLabel(double seconds)
{
    // Infinite, NaN and huge values are caught first, because converting them to a 64-bit integer
    // is undefined.
    if (!std::isfinite(seconds) || std::abs(seconds) >= 9.2e18)
        return QStringLiteral("0:00");
    // Fractions are cut, not rounded: 65.9 gives 65 and "1:05", and 3725 gives "62:05".
    const qint64 whole = qint64(std::trunc(seconds));
    return QString::number(whole / 60) + QLatin1Char(':') +
           QString::number(std::abs(whole % 60)).rightJustified(2, QLatin1Char('0'));
}

bool AlignedTranscriptModel::isActive(const TranscriptSegment &segment, double time)
{
    // Written as a negation so that a NaN time or start also counts as inactive. With a segment of
    // 3.0 to 5.0, 3.0 is active and 5.0 is not, so a neighbour starting at 5.0 takes over without
    // both being lit.
    if (!(time >= segment.start))
        return false;
    return segment.end > time;
}

bool AlignedTranscriptModel::hasMultipleSpeakers(const QList<TranscriptSegment> &segments)
{
    std::optional<QString> first;
    for (const TranscriptSegment &segment : segments) {
        // Segments without a speaker are ignored here, so "1", none, "1" is still a single
        // speaker.
        if (!segment.speaker)
            continue;
        if (!first)
            first = *segment.speaker;
        else if (*first != *segment.speaker)
            return true;
    }
    return false;
}

bool AlignedTranscriptModel::showsSpeakerLabel(const QList<TranscriptSegment> &segments, qsizetype row,
                                               bool multipleSpeakers)
{
    if (!multipleSpeakers || !segments.at(row).speaker)
        return false;
    // A segment without a speaker ends the run: for "1", none, "1", in a list that also has
    // another speaker, the third row is labelled again.
    if (row == 0 || !segments.at(row - 1).speaker)
        return true;
    return *segments.at(row - 1).speaker != *segments.at(row).speaker;
}

} // namespace ombrin
