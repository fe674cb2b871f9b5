#pragma once

#include "store/transcript_segment.h"

#include <QAbstractListModel>
#include <QColor>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>
#include <vector>

namespace ombrin {

// The rows of a timed transcript: one per segment in the given order, with its time label, its
// speaker label where a run of one speaker starts (only when two or more speakers occur) and
// whether it is highlighted for the playback position. Moving the position changes only the rows
// whose highlight flips.
class AlignedTranscriptModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        SegmentRole = Qt::UserRole + 1, // TranscriptSegment
        TimeLabelRole,                  // QString
        SpeakerLabelRole,               // QString, empty when the row has no label
        SpeakerColorRole,               // QColor
        ActiveRole,                     // bool
    };

    explicit AlignedTranscriptModel(QObject *parent = nullptr);

    void setSegments(const QList<TranscriptSegment> &segments,
                     const std::optional<QMap<QString, QString>> &speakerNames);
    const QList<TranscriptSegment> &segments() const { return m_segments; }
    // Updates the highlight for the playback position.
    void setCurrentTime(double seconds);
    double currentTime() const { return m_time; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    // The label of a speaker: a non-blank custom name as given, "Speaker A"… (in the chosen language) for a
    // positive whole number (wrapping after Z), otherwise the id itself. Only shown; segments keep their ids.
    static QString speakerDisplayName(const QString &speakerID,
                                      const std::optional<QMap<QString, QString>> &speakerNames);
    // Blue, green, orange, purple, pink, red, teal, indigo by the positive whole number (wrapping
    // after eight); any other id by a hash of its text, the same for the whole run.
    static QColor speakerColor(const QString &speakerID);
    static QList<QColor> speakerPalette();
    // Whole seconds of the start as "m:ss", without hours.
    static QString timeLabel(double seconds);
    // The segment covers [start, end).
    static bool isActive(const TranscriptSegment &segment, double time);
    static bool hasMultipleSpeakers(const QList<TranscriptSegment> &segments);
    // Whether the row at the position starts with a speaker label.
    static bool showsSpeakerLabel(const QList<TranscriptSegment> &segments, qsizetype row, bool multipleSpeakers);
    // The id as a whole number: optional sign, ASCII digits, within 64 bits.
    static std::optional<qint64> wholeNumber(const QString &speakerID);

private:
    struct Row
    {
        QString timeLabel;
        QString speakerLabel;
        QColor speakerColor;
    };

    QList<TranscriptSegment> m_segments;
    std::vector<Row> m_rows;
    std::vector<bool> m_active;
    double m_time = 0;
};

} // namespace ombrin
