// A failing check shows a QString, a QByteArray, a DomainError and an enumeration's value as text a person can
// read, in every test program: the printers come with the test programs' shared precompiled header, not with an
// include here.
#include "app/shell_state.h"
#include "audio/recording_state.h"
#include "platform/domain_error.h"
#include "platform/media_module.h"
#include "platform/recording_file.h"
#include "widget/widget_kit.h"

#include <QByteArray>
#include <QNetworkReply>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <optional>

using namespace ombrin;

namespace {

TEST(Printers, AFailingCheckShowsTextAndErrorsAsTheyRead)
{
    const struct
    {
        std::string printed;
        std::string shown;
    } rows[] = {
        {::testing::PrintToString(QStringLiteral("Grüße aus 東京")), "\"Grüße aus 東京\""},
        // What a glance cannot tell apart is written out.
        {::testing::PrintToString(QStringLiteral("1\u00a0min \"x\"\\\n\t\u200b")), R"("1\u{00a0}min \"x\"\\\n\t\u{200b}")"},
        {::testing::PrintToString(QStringList{QStringLiteral("a"), QStringLiteral("ö")}), R"({ "a", "ö" })"},
        {::testing::PrintToString(std::optional<QString>(QStringLiteral("é"))), R"(("é"))"},
        {::testing::PrintToString(QByteArray("na\xc3\xafve")), "\"naïve\""},
        {::testing::PrintToString(QByteArray("\x89PNG\r\n\x1a\n\"")), R"("\x89PNG\r\n\x1a\n\"")"},
        {::testing::PrintToString(QByteArray(300, '\xff')), '"' + QByteArray("\\xff").repeated(256).toStdString() + "\"… (300 bytes in all)"},
        {::testing::PrintToString(DomainError(QStringLiteral("AudioRecorder"), 3, QStringLiteral("Gerät belegt"))),
         R"(DomainError("AudioRecorder", 3, "Gerät belegt"))"},
        // An enumeration's value by its name, wherever the enumeration is declared; a value no name has by
        // its number.
        {::testing::PrintToString(RecordingState::recording), "ombrin::RecordingState::recording"},
        {::testing::PrintToString(std::optional(RecordingState::idle)), "(ombrin::RecordingState::idle)"},
        {::testing::PrintToString(static_cast<RecordingState>(7)), "ombrin::RecordingState(7)"},
        {::testing::PrintToString(RecordingFile::Opening::failed), "ombrin::RecordingFile::Opening::failed"},
        {::testing::PrintToString(media::PcmOutput::State::Suspended), "ombrin::media::PcmOutput::State::Suspended"},
        {::testing::PrintToString(QList{widgetkit::WidgetFamily::systemMedium}), "{ ombrin::widgetkit::WidgetFamily::systemMedium }"},
        {::testing::PrintToString(ShellState::Settings), "ombrin::ShellState::Settings"},
        {::testing::PrintToString(QProcess::CrashExit), "QProcess::CrashExit"},
        {::testing::PrintToString(Qt::Checked), "Qt::Checked"},
        {::testing::PrintToString(QNetworkReply::ContentNotFoundError), "QNetworkReply::NetworkError::ContentNotFoundError"},
    };
    for (const auto &row : rows)
        EXPECT_EQ(row.printed, row.shown);

    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(QStringLiteral("Grüße"), QStringLiteral("Gruße")), "Which is: \"Gruße\"");
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(DomainError(QStringLiteral("Sync"), 1, QStringLiteral("x")),
                                      DomainError(QStringLiteral("Sync"), 2, QStringLiteral("x"))),
                            "Which is: DomainError(\"Sync\", 2, \"x\")");
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(RecordingState::paused, RecordingState::recording),
                            "Which is: ombrin::RecordingState::recording");
}

} // namespace
