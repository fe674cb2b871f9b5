/*
 * Tests the sheet that imports a note from a video or podcast link, from the wording of its
 * failures and the choice of caption language up to whole submissions. Tables of cases check the
 * static helpers. The submissions run a real sheet against a scripted backend: a link goes from
 * the sheet through an import function into the notes pipeline, over a faked route, and comes back
 * as sheet state or as a stored note. Submitting is asynchronous, so results are read only after
 * isSubmitting has fallen or the sheet has asked to be dismissed.
 */
#include "library/link_import_sheet.h"

#include "backend/api_error.h"
#include "backend/client_error.h"
#include "pipeline/notes_pipeline.h"
#include "pipeline/processing_coordinator.h"
#include "pipeline/review_coordinator.h"
#include "store/supported_language.h"
#include "platform/preferences.h"
#include "store/notes_schema.h"
#include "store/notes_view_model.h"

#include "support/async.h"
#include "support/backend_notes.h"
#include "support/temp_home.h"

#include <QJsonArray>
#include <QLocale>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace ombrin;
using namespace std::chrono_literals;
using test::FakeBackend;
using test::ScriptedReply;

namespace {

const QString youTubePath = QStringLiteral("/api/v1/import/youtube");
const QString podcastPath = QStringLiteral("/api/v1/import/podcast");

// Real time: the video road's review prompt waits 800 ms on the program's clock.
class ImportSheetTest : public test::BackendNotesTest
{
protected:
    ImportSheetTest()
        : BackendNotesTest(false)
    {
    }
    void SetUp() override
    {
        BackendNotesTest::SetUp();
        pipeline = new NotesPipeline(*notes);
    }
    void TearDown() override
    {
        // Replies still held back are let go first, because an import waiting on one could
        // otherwise keep running while the store is taken down.
        backend->releaseStalls();
        ProcessingCoordinator::shared().dismiss();
        // Loops over a copy of the list, since deleteNote changes the very notes the loop is
        // reading.
        for (const LegacyNote &n : QList<LegacyNote>(notes->notes()))
            notes->deleteNote(n.id);
        // The store stays up until no job is being polled, for at most five seconds. The result
        // isn't checked, so running out of time doesn't fail the test here.
        test::waitUntil([&] { return notes->pollingJobIDs().isEmpty(); }, 5s);
        // The default locale belongs to the whole process and DefaultCaptionLanguage changes it,
        // so it is set to the C locale before the next test.
        QLocale::setDefault(QLocale::c());
        BackendNotesTest::TearDown();
    }
    LinkImportSheet::ImportFunction videoRoad()
    {
        // Captures the fixture, so the sheet holding this function must not outlive the test body.
        return [this](QString link, std::optional<QString> language) { return pipeline->importYouTube(link, language); };
    }
    LinkImportSheet::ImportFunction podcastRoad()
    {
        // The language is accepted to fit the sheet's function type and then dropped; a podcast is
        // imported by its link alone.
        return [this](QString link, std::optional<QString>) { return pipeline->importPodcast(link); };
    }
    NotesPipeline *pipeline = nullptr;
};

// Builds the body of a 409 reply. The error code and the languages on offer are nested under
// "detail", and the sheet is expected to bring the list out again through availableLanguages().
QJsonObject languageUnavailable(const QJsonArray &languages)
{
    return {{"detail", QJsonObject{{"error", "language_unavailable"}, {"available_languages", languages}}}};
}

} // namespace

// A text sent by the backend wins over the sheet's own: a 404 with "Gone" shows "Gone", one with
// an empty text shows the sentence about the link. Among these cases, only an unavailable language
// with others on offer gives no message, because the sheet then shows a choice instead. With an
// empty list there is nothing to choose, and it reads as a video without captions.
TEST(VideoImportFailures, MappingTable)
{
    struct Case
    {
        std::exception_ptr error;
        std::optional<QString> message;
        QStringList languages;
    } cases[] = {
        {std::make_exception_ptr(APIError::rateLimited("")), "Too many imports right now. Please try again in a moment.", {}},
        {std::make_exception_ptr(APIError::rateLimited("Slow down")), "Slow down", {}},
        {std::make_exception_ptr(APIError::serverError(404, "")), "We couldn't find that video. Check the link and try again.", {}},
        {std::make_exception_ptr(APIError::serverError(404, "Gone")), "Gone", {}},
        {std::make_exception_ptr(APIError::serverError(500, "")), "Something went wrong. Please try again in a moment.", {}},
        {std::make_exception_ptr(APIError::languageUnavailable({"en", "de"})), std::nullopt, {"en", "de"}},
        {std::make_exception_ptr(APIError::languageUnavailable({})), "This video doesn't have captions we can use. Try another video.", {}},
        {std::make_exception_ptr(APIError::noTranscript("")), "This video doesn't have captions we can use. Try another video.", {}},
        {std::make_exception_ptr(APIError::noTranscript("No captions")), "No captions", {}},
        {std::make_exception_ptr(APIError::serviceUnavailable()), "Ombrin is busy right now. Please try again in a moment.", {}},
        {std::make_exception_ptr(APIError::timedOut()), "This is taking longer than expected. Check your connection and try again.", {}},
        {std::make_exception_ptr(APIError::unauthorized()), APIError::unauthorized().description(), {}},
        {std::make_exception_ptr(APIError::forbidden("No")), APIError::forbidden("No").description(), {}},
        {std::make_exception_ptr(APIError::fileTooLarge("Big")), APIError::fileTooLarge("Big").description(), {}},
        {std::make_exception_ptr(TransportError(QNetworkReply::ConnectionRefusedError, "refused")),
         "Couldn't reach Ombrin. Check your connection and try again.", {}},
    };
    for (const Case &c : cases) {
        // Starts with a leftover entry, so the cases that expect no languages pass only if the
        // function empties the list.
        QStringList languages{"stale"};
        EXPECT_EQ(LinkImportSheet::videoFailureMessage(c.error, &languages), c.message);
        EXPECT_EQ(languages, c.languages);
    }
}

// Codes match in either case, as "YUE" and "zh-cn" show, and Chinese is told apart by script or by
// region. A code without a name of its own is shown in capitals, so "pt-BR" becomes "PT-BR".
TEST(VideoImportLanguages, DisplayNames)
{
    // The two iterators come from separate calls, so all() has to return the same list by
    // reference. Taking the flag from its entry keeps the expected text in step with the table.
    const auto english = std::find_if(SupportedLanguage::all().begin(), SupportedLanguage::all().end(),
                                      [](const SupportedLanguage &l) { return l.id == "en"; });
    ASSERT_NE(english, SupportedLanguage::all().end());
    struct Case
    {
        QString code;
        QString shown;
    } cases[] = {
        {"en", english->flag + " English"}, {"YUE", "Cantonese"}, {"zh-TW", "Traditional Chinese"},
        {"zh-Hant", "Traditional Chinese"}, {"zh-Hans", "Simplified Chinese"}, {"zh-cn", "Simplified Chinese"},
        {"pt-BR", "PT-BR"}, {"xx", "XX"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(LinkImportSheet::languageDisplayName(c.code), c.shown) << c.code.toStdString();
}

// The first preferred language wins; the locale counts only when the preference is missing or
// empty. Cantonese becomes "zh" from either source, a locale loses its region ("de_DE" gives
// "de"), and a preferred "pt-BR" keeps its own.
TEST_F(ImportSheetTest, DefaultCaptionLanguage)
{
    struct Case
    {
        std::optional<QStringList> preferred;
        QString locale;
        std::optional<QString> expected;
    } cases[] = {
        {std::nullopt, "de_DE", "de"},
        {QStringList{}, "yue_HK", "zh"},
        {QStringList{"yue", "en"}, "de_DE", "zh"},
        {QStringList{"pt-BR"}, "de_DE", "pt-BR"},
    };
    for (const Case &c : cases) {
        // Removed rather than emptied: the first case needs the preference to be absent, and no
        // value may carry over from the case before.
        Preferences::standard().remove("preferred_languages");
        if (c.preferred)
            Preferences::standard().setStringList("preferred_languages", *c.preferred);
        QLocale::setDefault(QLocale(c.locale));
        EXPECT_EQ(LinkImportSheet::defaultCaptionLanguage(), c.expected) << c.locale.toStdString();
    }
}

TEST_F(ImportSheetTest, VideoSheetSendsTrimmedLinkOnceAndOffersLanguages)
{
    Preferences::standard().setStringList("preferred_languages", {"de"});
    LinkImportSheet sheet(LinkImportSheet::Kind::Video, videoRoad());
    QSignalSpy dismissed(&sheet, &LinkImportSheet::dismissRequested);

    // Blank text must stop submit() itself, not only turn canSubmit() false, since the Return key
    // may reach it directly.
    sheet.setUrlText(" \t ");
    EXPECT_FALSE(sheet.canSubmit());
    sheet.submit();
    EXPECT_FALSE(sheet.isSubmitting());

    // An empty reply, late enough for the presses below to find the first import still running.
    ScriptedReply slowEmpty = ScriptedReply::text(200, QByteArray());
    slowEmpty.delay = 500ms;
    // The replies of the three imports below, in order (the last one repeats).
    backend->on("POST", youTubePath,
                QList<ScriptedReply>{slowEmpty, ScriptedReply::json(409, languageUnavailable({"en", "yue"})),
                                     ScriptedReply::json(QJsonObject{{"video_id", "v1"}, {"transcript", "Captions"}, {"available_languages", QJsonArray{}}})});
    sheet.setUrlText("  https://video.example/v1\t");
    EXPECT_TRUE(sheet.canSubmit());
    sheet.submit();
    EXPECT_TRUE(sheet.isSubmitting());
    EXPECT_FALSE(sheet.canSubmit());
    sheet.submit();          // Return pressed again while in flight
    sheet.submit("en");      // a language row while in flight
    ASSERT_TRUE(test::waitUntil([&] { return !sheet.isSubmitting(); }));
    // Presses made in flight are dropped, not queued. Had either gone through, the count would be
    // two or three.
    EXPECT_EQ(backend->count("POST", youTubePath), 1) << "one link, one request";
    const auto first = backend->requests("POST", youTubePath).front().json();
    EXPECT_EQ(first["url"].toString(), "https://video.example/v1");
    EXPECT_EQ(first["lang"].toString(), "de");
    EXPECT_EQ(sheet.urlText(), "  https://video.example/v1\t") << "the field keeps the text as typed";

    // An empty body is not a backend error: the sheet's own text.
    EXPECT_EQ(sheet.errorMessage(), "Couldn't reach Ombrin. Check your connection and try again.");
    sheet.submit();
    ASSERT_TRUE(test::waitUntil([&] { return !sheet.isSubmitting(); }));
    EXPECT_EQ(sheet.availableLanguages(), (QStringList{"en", "yue"}));
    // Offering the languages replaces the message left by the first failure.
    EXPECT_EQ(sheet.errorMessage(), std::nullopt);

    sheet.submit("yue");
    EXPECT_EQ(sheet.availableLanguages(), (QStringList{"en", "yue"})) << "the chooser stays while its choice is tried";
    // Waits for the dismissal, which marks success. The note is read without a further wait, so it
    // has to be stored by then.
    ASSERT_TRUE(test::waitUntil([&] { return dismissed.size() == 1; }));
    EXPECT_EQ(backend->requests("POST", youTubePath).back().json()["lang"].toString(), "yue");
    ASSERT_EQ(notes->notes().size(), 1);
    EXPECT_EQ(notes->notes().first().transcript, "Captions");
}

TEST_F(ImportSheetTest, PodcastFailureShowsTheErrorAndKeepsTheLink)
{
    ScriptedReply slow = ScriptedReply::detail(429, "Too many podcasts");
    // The delay holds for the second submission too, which leaves time to see the error cleared
    // before the next 429 brings it back.
    slow.delay = 200ms;
    backend->on("POST", podcastPath, slow);
    LinkImportSheet sheet(LinkImportSheet::Kind::Podcast, podcastRoad());
    sheet.setUrlText(" https://pod.example/ep ");
    sheet.submit();
    ASSERT_TRUE(test::waitUntil([&] { return !sheet.isSubmitting(); }));
    EXPECT_EQ(sheet.errorMessage(), APIError::rateLimited("Too many podcasts").description());
    EXPECT_EQ(backend->requests("POST", podcastPath).front().json()["url"].toString(), "https://pod.example/ep");
    EXPECT_TRUE(notes->notes().isEmpty());

    backend->clearRequests();
    sheet.submit();
    EXPECT_EQ(sheet.errorMessage(), std::nullopt) << "a new submission clears the error at once";
    // The second import must end before the sheet, a local object, is destroyed.
    ASSERT_TRUE(test::waitUntil([&] { return !sheet.isSubmitting(); }));
}
