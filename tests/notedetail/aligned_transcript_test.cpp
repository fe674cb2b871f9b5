/*
 * Checks the transcript shown as timed rows, first as a model and then as a view. The model turns
 * segments into speaker labels, colours, time labels and an active flag that follows the playback
 * time. The view sits on that model and an audio player: a click reports the row's start through a
 * callback, and the player's position moves the highlight back in the model. The view tests also
 * check that its height matches its rows, since it does not scroll by itself.
 */
#include "notedetail/aligned_transcript_model.h"
#include "notedetail/aligned_transcript_view.h"

#include "audio/audio_player_service.h"

#include "support/temp_home.h"
#include "ui/language_manager.h"

#include <QAbstractItemModelTester>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <array>

using namespace ombrin;
using Model = AlignedTranscriptModel;

namespace {

// Builds segments of five seconds that touch without a gap: three speakers give 0 to 5, 5 to 10
// and 10 to 15. An empty optional gives a segment without a speaker.
QList<TranscriptSegment> segmentsWithSpeakers(const QList<std::optional<QString>> &speakers)
{
    QList<TranscriptSegment> out;
    double t = 0;
    for (const std::optional<QString> &speaker : speakers) {
        out.append(TranscriptSegment(t, t + 5, QStringLiteral("Line at %1").arg(t), speaker));
        t += 5;
    }
    return out;
}

QColor palette(int index) { return Model::speakerPalette().at(index); }

TEST(AlignedTranscript, SpeakerNamesAndColours)
{
    // A name of spaces and tabs counts as missing, so "3" falls back to "Speaker C". A newline is
    // kept as a name, and " Guest " is not trimmed.
    const std::optional<QMap<QString, QString>> names = QMap<QString, QString>{
        {"2", "Host"}, {"3", "   \t"}, {"4", "\n"}, {"5", " Guest "}};
    struct Row
    {
        QString id;
        QString name;
        std::optional<int> colour; // palette index; none: hashed
    };
    // Whole numbers from 1 up become letters that wrap after 26, while colours wrap after 8: "27"
    // is "Speaker A" again, but its colour index is 26 % 8 = 2. A plus sign or leading zeros still
    // parse as a number. Zero, negatives, a leading space and a number too large to hold show the
    // id itself and get a hashed colour.
    const Row rows[] = {
        {"1", "Speaker A", 0},  {"2", "Host", 1},       {"3", "Speaker C", 2},  {"4", "\n", 3},
        {"5", " Guest ", 4},     {"26", "Speaker Z", 1}, {"27", "Speaker A", 2}, {"+3", "Speaker C", 2},
        {"007", "Speaker G", 6}, {"8", "Speaker H", 7},  {"9", "Speaker I", 0},  {"0", "0", std::nullopt},
        {"-2", "-2", std::nullopt}, {"guest", "guest", std::nullopt}, {"", "", std::nullopt},
        {" 1", " 1", std::nullopt}, {"99999999999999999999", "99999999999999999999", std::nullopt},
    };
    for (const Row &row : rows) {
        EXPECT_EQ(Model::speakerDisplayName(row.id, names), row.name) << row.id.toStdString();
        const QColor colour = Model::speakerColor(row.id);
        // For a hashed colour the test fixes no index, just that it comes from the palette.
        if (row.colour)
            EXPECT_EQ(colour, palette(*row.colour)) << row.id.toStdString();
        else
            EXPECT_TRUE(Model::speakerPalette().contains(colour));
        EXPECT_EQ(Model::speakerColor(row.id), colour) << "the same id keeps its colour";
    }
    EXPECT_EQ(Model::speakerDisplayName("2", std::nullopt), "Speaker B");
}

TEST(AlignedTranscript, LabelsStartEachRunWhenTwoSpeakersOccur)
{
    struct Row
    {
        QList<std::optional<QString>> speakers;
        QStringList labels; // per row, "" for none
    };
    const std::optional<QString> none;
    // Labels need two different speakers, and a segment without a speaker does not count as one,
    // so the third row has none. It does end a run, though: in the last row "1" is labelled again
    // after the gap.
    const Row rows[] = {
        {{"1", "1", "2", "1"}, {"Speaker A", "", "Speaker B", "Speaker A"}},
        {{"1", "1", "1"}, {"", "", ""}},
        {{"1", none, none}, {"", "", ""}},
        {{"1", none, "1", "2"}, {"Speaker A", "", "Speaker A", "Speaker B"}},
    };
    for (const Row &row : rows) {
        Model model;
        model.setSegments(segmentsWithSpeakers(row.speakers), std::nullopt);
        QStringList labels;
        for (int i = 0; i < model.rowCount(); ++i)
            labels << model.index(i).data(Model::SpeakerLabelRole).toString();
        EXPECT_EQ(labels, row.labels);
    }
}

TEST(AlignedTranscript, TimeLabelsAndActiveSpans)
{
    // Seconds are cut, not rounded, and minutes do not roll over into hours: 3725 is 62 * 60 + 5,
    // so "62:05".
    for (const auto &[seconds, label] : {std::pair{0.0, "0:00"}, {65.7, "1:05"}, {600.0, "10:00"}, {3725.0, "62:05"}})
        EXPECT_EQ(Model::timeLabel(seconds), QString::fromLatin1(label));
    const TranscriptSegment first(0, 5, "a"), second(5, 9, "b");
    struct Row
    {
        double t;
        bool first;
        bool second;
    };
    // A span includes its start and excludes its end, so at 5 just the second segment is active
    // and at 9 neither is. NaN fails the comparisons and highlights nothing.
    const Row rows[] = {{0, true, false},  {4.999, true, false}, {5, false, true},
                        {8.99, false, true}, {9, false, false},  {std::nan(""), false, false}};
    for (const Row &row : rows) {
        EXPECT_EQ(Model::isActive(first, row.t), row.first) << row.t;
        EXPECT_EQ(Model::isActive(second, row.t), row.second) << row.t;
    }
}

TEST(AlignedTranscript, PlaybackChangesOnlyTheRowsWhoseHighlightFlips)
{
    Model model;
    // Checks the model's signals and indexes in the background and aborts the test on the first
    // broken rule.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QList<TranscriptSegment> segments;
    for (int i = 0; i < 1500; ++i)
        segments.append(TranscriptSegment(i * 5, i * 5 + 5, QStringLiteral("Segment %1").arg(i)));
    // Added last although it starts at 2, so the rows are not sorted by start time and two rows
    // can be active at once.
    segments.append(TranscriptSegment(2, 12, "overlapping")); // row 1500
    model.setSegments(segments, std::nullopt);
    EXPECT_TRUE(model.index(0).data(Model::ActiveRole).toBool()); // time 0 highlights the first row

    // The spies are created after the segments are set, so the reset from loading them is not
    // counted.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    struct Step
    {
        double t;
        QList<int> rows;
    };
    // At 5 row 0 ends and row 1 starts, while row 1500 (2 to 12) stays active. At 12 row 1 has
    // ended, row 2 (10 to 15) is active and row 1500 ends. The jump to 4000 touches row 2 and row
    // 800, which starts at 800 * 5, and none of the rows between. The rows are expected in
    // ascending order.
    const Step steps[] = {
        {1, {}}, {2, {1500}}, {5, {0, 1}}, {5.1, {}}, {12, {1, 2, 1500}}, {4000, {2, 800}},
    };
    for (const Step &step : steps) {
        changed.clear();
        model.setCurrentTime(step.t);
        QList<int> rows;
        for (const QList<QVariant> &signal : changed) {
            const QModelIndex a = signal.at(0).toModelIndex(), b = signal.at(1).toModelIndex();
            // Each signal covers a single row and names just the active role, so a view need not
            // lay out text again.
            EXPECT_EQ(a, b);
            EXPECT_EQ(signal.at(2).value<QList<int>>(), QList<int>{Model::ActiveRole});
            rows << a.row();
        }
        EXPECT_EQ(rows, step.rows) << step.t;
    }
    EXPECT_EQ(resets.size(), 0);
}

class AlignedTranscriptViewTest : public test::TempHomeTest
{
};

// A default label is a text a person reads, in the chosen language; the rows keep the speakers' ids and names
// given by a person stay as they are.
TEST_F(AlignedTranscriptViewTest, DefaultLabelsReadInTheChosenLanguage)
{
    // The language manager is shared by the whole process, so the choice is undone even when the
    // test leaves early.
    const auto followTheSystemAgain = qScopeGuard([] { LanguageManager::shared().setLanguage(QString()); });
    const struct
    {
        const char *language;
        std::array<const char *, 3> labels;
    } rows[] = {
        {"de", {"Sprecher A", "Sprecher B", "Maya"}},
        {"ja", {"話者 A", "話者 B", "Maya"}},
        {"", {"Speaker A", "Speaker B", "Maya"}},
    };
    const QList<TranscriptSegment> segments = {TranscriptSegment(0, 5, "Hallo", QString("1")),
                                               TranscriptSegment(5, 9, "Hi", QString("2")),
                                               TranscriptSegment(9, 12, "Na", QString("3"))};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.language);
        LanguageManager::shared().setLanguage(QString::fromLatin1(row.language));
        Model model;
        model.setSegments(segments, QMap<QString, QString>{{"3", "Maya"}});
        for (int i = 0; i < 3; ++i) {
            const QModelIndex at = model.index(i);
            EXPECT_EQ(at.data(Model::SpeakerLabelRole).toString().toStdString(), row.labels[size_t(i)]);
            EXPECT_EQ(at.data(Model::SegmentRole).value<TranscriptSegment>().speaker, segments[i].speaker);
        }
    }
}

TEST_F(AlignedTranscriptViewTest, ClickingARowOrItsInsetSeeksToItsStart)
{
    Model model;
    model.setSegments({TranscriptSegment(0, 5, "First", QString("1")), TranscriptSegment(12.34, 20, "Second", QString("2"))},
                      std::nullopt);
    AudioPlayerService player;
    QList<double> seeks;
    // The callback just records the time and does not move the player, so the highlight check
    // below depends on the player's own position.
    AlignedTranscriptView view(model, player, [&](double t) { seeks << t; });
    // The height of 10 is too small on purpose: the view has to grow to its content.
    view.resize(400, 10);
    view.show();
    QCoreApplication::processEvents();
    EXPECT_GT(view.height(), 40); // as tall as its rows: no scrolling of its own
    EXPECT_EQ(view.height(), view.contentHeight());
    const QRect second = view.visualRect(model.index(1));
    ASSERT_TRUE(second.isValid());
    // The time column and the gap before the text belong to the row too.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(second.left() + 3, second.bottom() - 3));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(second.left() + 48, second.center().y()));
    // Both clicks give the segment's exact start, not a rounded time or the place clicked.
    EXPECT_EQ(seeks, QList<double>({12.34, 12.34}));
    // The player's position drives the highlight.
    player.setCurrentTime(13);
    // 13 lies past the first segment's end at 5 and inside 12.34 to 20.
    EXPECT_FALSE(model.index(0).data(Model::ActiveRole).toBool());
    EXPECT_TRUE(model.index(1).data(Model::ActiveRole).toBool());
}

TEST_F(AlignedTranscriptViewTest, EveryRowFitsTheMeasuredHeightAtEachWidth)
{
    Model model;
    QList<TranscriptSegment> segments;
    // Texts repeat one to nine times, so some rows wrap and others do not. The speaker changes
    // every four rows, which mixes rows with and without a label line.
    for (int i = 0; i < 300; ++i)
        segments.append(TranscriptSegment(i * 5, i * 5 + 5,
                                          QStringLiteral("segment %1 ").arg(i).repeated(1 + i % 9).trimmed(),
                                          QString::number(1 + (i / 4) % 3)));
    model.setSegments(segments, std::nullopt);
    AudioPlayerService player;
    AlignedTranscriptView view(model, player, {});
    view.show();
    QMap<int, int> heights;
    // 400 comes twice, once after a wider and once after a narrower width, so a row height kept
    // from the old width would show.
    for (const int width : {700, 400, 250, 400}) {
        SCOPED_TRACE(width);
        view.resize(width, 10);
        QCoreApplication::processEvents();
        // The list's own layout and the measured height agree: the last row ends at the bottom.
        EXPECT_EQ(view.height(), view.contentHeight());
        // QRect::bottom() is the last pixel inside the rectangle, hence the + 1.
        EXPECT_EQ(view.visualRect(model.index(299)).bottom() + 1, view.height());
        if (heights.contains(width)) {
            EXPECT_EQ(view.height(), heights.value(width));
        }
        heights[width] = view.height();
    }
    // Narrower rows wrap into more lines.
    EXPECT_LT(heights.value(700), heights.value(400));
    EXPECT_LT(heights.value(400), heights.value(250));
}

} // namespace
