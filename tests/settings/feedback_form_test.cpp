/*
 * Checks the feedback and bug report forms at two levels: the model alone, then the widgets built
 * on it. The model tests choose a category, set details, send through a scripted backend, and look
 * at the recorded request or the state left behind. The view tests show a real form, drive its
 * editor and buttons, and compare geometry, visibility and text. Expected values sit in case
 * tables where one rule has several inputs. Replies must be scripted before a send starts, and
 * sends are awaited or polled before their result is checked.
 */
#include "settings/feedback_form_model.h"
#include "settings/feedback_view.h"

#include "settings_fixture.h"
#include "support/async.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>

using namespace ombrin;
using namespace ombrin::test;
using Kind = FeedbackFormModel::Kind;

namespace {

// Both kinds of form post here: the plain feedback cases below are scripted on this path too, and
// tell themselves apart by the category text.
const QString bugPath = QStringLiteral("/api/v1/feedback/bug");

class FeedbackFormTest : public SettingsFixture
{
};

TEST_F(FeedbackFormTest, CanSendFollowsEachFormsRule)
{
    struct Case
    {
        Kind kind;
        const char *category; // nullptr: none chosen
        const char *details;
        bool canSend;
    };
    // Feedback needs a category and details that are more than whitespace. A bug report needs a
    // category, and needs details only when that category is "Something else", so "Import failed"
    // with "" can be sent while "Something else" with "  \n" cannot.
    const Case cases[] = {
        {Kind::Feedback, nullptr, "words", false},
        {Kind::Feedback, "Something I love", "", false},
        {Kind::Feedback, "Something I love", " \n\t ", false},
        {Kind::Feedback, "Something I love", "words", true},
        {Kind::BugReport, nullptr, "words", false},
        {Kind::BugReport, "Import failed", "", true},
        {Kind::BugReport, "Something else", "", false},
        {Kind::BugReport, "Something else", "  \n", false},
        {Kind::BugReport, "Something else", "it broke", true},
    };
    for (const Case &c : cases) {
        FeedbackFormModel model(c.kind);
        if (c.category)
            model.select(QString::fromUtf8(c.category));
        model.setDetails(QString::fromUtf8(c.details));
        EXPECT_EQ(model.canSend(), c.canSend) << int(c.kind) << (c.category ? c.category : "-") << "|" << c.details;
    }
}

TEST_F(FeedbackFormTest, BugFormLabelDependsOnSomethingElse)
{
    // With nothing chosen yet the label already says optional; only "Something else" removes that,
    // and leaving it brings the word back.
    FeedbackFormModel model(Kind::BugReport);
    EXPECT_EQ(model.editorLabel(), QStringLiteral("Details (optional)"));
    model.select(QStringLiteral("Something else"));
    EXPECT_EQ(model.editorLabel(), QStringLiteral("Details"));
    model.select(QStringLiteral("Import failed"));
    EXPECT_EQ(model.editorLabel(), QStringLiteral("Details (optional)"));
    // Not a category of this form: the choice stays.
    model.select(QStringLiteral("Something I love"));
    EXPECT_EQ(model.selected(), QStringLiteral("Import failed"));
}

TEST_F(FeedbackFormTest, TheRequestCarriesSixTextMembers)
{
    struct Case
    {
        Kind kind;
        const char *category;
        const char *details;
        const char *sentCategory;
        const char *sentMessage;
        const char *email; // nullptr: none stored
    };
    // The first row shows trimming at both ends and the "Feedback - " prefix. The second shows
    // that a bug category goes out bare and that empty details are still sent as an empty message.
    const Case cases[] = {
        {Kind::Feedback, "Something I love", "\n\n  The summaries.  \n", "Feedback - Something I love", "The summaries.", nullptr},
        {Kind::BugReport, "Import failed", "", "Import failed", "", "ada@example.com"},
    };
    for (const Case &c : cases) {
        // The backend and preferences outlive a single row, so both are reset here; otherwise the
        // request count would grow past one and a stored email could reach the next row.
        backend.clearRequests();
        prefs().remove(QStringLiteral("account_email"));
        if (c.email)
            prefs().setString(QStringLiteral("account_email"), QString::fromUtf8(c.email));
        backend.on(QStringLiteral("POST"), bugPath, ScriptedReply::json({{"ok", true}}));
        FeedbackFormModel model(c.kind);
        model.select(QString::fromUtf8(c.category));
        model.setDetails(QString::fromUtf8(c.details));
        await(model.send());
        EXPECT_TRUE(model.sent());
        const auto requests = backend.requests(QStringLiteral("POST"), bugPath);
        // This has to stop the test on failure, because front() on an empty list is undefined.
        ASSERT_EQ(requests.size(), 1u);
        const QJsonObject body = requests.front().json();
        // QJsonObject returns its keys sorted, so the expected list must stay alphabetical.
        // Comparing whole lists catches an extra member as well as a missing one.
        EXPECT_EQ(body.keys(), (QStringList{"app_version", "category", "device_id", "email", "ios_version", "message"}));
        // toString() turns a null or a number into an empty string, so without this type check the
        // empty email and message comparisons below would pass for the wrong type.
        for (const QString &key : body.keys())
            EXPECT_TRUE(body.value(key).isString()) << key.toStdString();
        EXPECT_EQ(body.value("category").toString(), QString::fromUtf8(c.sentCategory));
        EXPECT_EQ(body.value("message").toString(), QString::fromUtf8(c.sentMessage));
        EXPECT_EQ(body.value("email").toString(), c.email ? QString::fromUtf8(c.email) : QString());
        EXPECT_FALSE(body.value("device_id").toString().isEmpty());
    }
}

TEST_F(FeedbackFormTest, RepliesThatCountAsSentOrFailed)
{
    struct Case
    {
        const char *name;
        ScriptedReply reply;
        bool sent;
    };
    // What decides is whether "ok" is present as a boolean, not its value: false still counts as
    // sent, while the string "yes" or an empty 200 body does not.
    const Case cases[] = {
        {"ok true", ScriptedReply::json({{"ok", true}}), true},
        {"ok false", ScriptedReply::json({{"ok", false}}), true},
        {"empty 200", ScriptedReply::text(200, QByteArray()), false},
        {"no ok", ScriptedReply::json({{"status", "fine"}}), false},
        {"ok not a boolean", ScriptedReply::json({{"ok", "yes"}}), false},
        {"server error", ScriptedReply::detail(500, QStringLiteral("down")), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        backend.handle(QStringLiteral("POST"), bugPath, [reply = c.reply](const RecordedRequest &) { return reply; });
        FeedbackFormModel model(Kind::Feedback);
        model.select(QStringLiteral("Make something better"));
        model.setDetails(QStringLiteral("More colours"));
        await(model.send());
        EXPECT_EQ(model.sent(), c.sent);
        EXPECT_FALSE(model.busy());
        if (!c.sent) {
            EXPECT_EQ(model.errorText(), FeedbackFormModel::texts(Kind::Feedback).errorText);
            // Everything the person entered stays.
            EXPECT_EQ(model.selected(), QStringLiteral("Make something better"));
            EXPECT_EQ(model.details(), QStringLiteral("More colours"));
        }
    }
}

TEST_F(FeedbackFormTest, TypedTextStartsWhereThePlaceholderDoesAndTheBoxKeepsItsHeight)
{
    for (const Kind kind : {Kind::Feedback, Kind::BugReport}) {
        SCOPED_TRACE(int(kind));
        FeedbackFormView form(kind);
        form.resize(520, 1200);
        form.show();
        // Layouts inside the scroll area settle over a few passes.
        const auto settle = [] {
            for (int i = 0; i < 4; ++i)
                QCoreApplication::processEvents();
        };
        settle();
        QWidget *box = form.editor()->parentWidget();
        const int boxHeight = box->height();
        const int sendTop = form.sendButton()->mapTo(&form, QPoint(0, 0)).y();
        // Measured before typing, since the placeholder hides afterwards. Both this point and the
        // typed one are mapped into the box so that they can be compared.
        const QPoint placeholder = form.placeholder()->mapTo(box, form.placeholder()->contentsRect().topLeft());

        QTest::keyClicks(form.editor(), "W");
        settle();
        EXPECT_TRUE(form.placeholder()->isHidden());
        EXPECT_EQ(box->height(), boxHeight);
        EXPECT_EQ(form.sendButton()->mapTo(&form, QPoint(0, 0)).y(), sendTop);
        // A new cursor on the document stands at position 0, so this is where the "W" begins, not
        // where the caret is after it. The rectangle is in viewport coordinates, hence the mapping
        // from the viewport.
        const QRect first = form.editor()->cursorRect(QTextCursor(form.editor()->document()));
        const QPoint typed = form.editor()->viewport()->mapTo(box, first.topLeft());
        EXPECT_NEAR(typed.x(), placeholder.x(), 1);
        EXPECT_NEAR(typed.y(), placeholder.y(), 1);

        // Lines beyond the box scroll inside it.
        form.editor()->setPlainText(QString("W\nmore").repeated(20));
        settle();
        EXPECT_EQ(box->height(), boxHeight);
    }
}

TEST_F(FeedbackFormTest, FormShowsErrorThenThanksAfterARetry)
{
    // Replies are listed in the order the sends should get them: the first fails, the retry
    // succeeds.
    backend.on(QStringLiteral("POST"), bugPath,
               QList<ScriptedReply>{ScriptedReply::detail(500, QStringLiteral("down")), ScriptedReply::json({{"ok", true}})});
    BugReportView form;
    form.resize(520, 760);
    form.show();
    EXPECT_FALSE(form.sendButton()->isEnabled());
    form.categoryRows().at(7)->click(); // "Something else"
    EXPECT_EQ(form.editorLabel()->text(), QStringLiteral("Details"));
    EXPECT_FALSE(form.sendButton()->isEnabled());
    // Spaces hide the placeholder because the editor is no longer empty, yet they don't count as
    // details, so sending stays disabled.
    form.editor()->setPlainText(QStringLiteral("  "));
    EXPECT_TRUE(form.placeholder()->isHidden());
    EXPECT_FALSE(form.sendButton()->isEnabled());
    form.editor()->setPlainText(QStringLiteral("The app froze"));
    // click() does nothing on a disabled button, so the steps below would be meaningless if this
    // failed.
    ASSERT_TRUE(form.sendButton()->isEnabled());

    form.sendButton()->click();
    // Checked before the event loop runs again, so the busy state must be set during the click
    // itself.
    EXPECT_TRUE(form.model().busy());
    EXPECT_FALSE(form.sendButton()->isEnabled());
    ASSERT_TRUE(waitUntil([&] { return !form.model().busy(); }));
    EXPECT_TRUE(form.errorLine()->isVisibleTo(&form));
    EXPECT_EQ(form.errorLine()->text(), QStringLiteral("Couldn't send your report. Please check your connection and try again."));
    EXPECT_EQ(form.editor()->toPlainText(), QStringLiteral("The app froze"));

    form.sendButton()->click();
    // The error goes as the second send starts.
    EXPECT_FALSE(form.errorLine()->isVisibleTo(&form));
    ASSERT_TRUE(waitUntil([&] { return form.model().sent(); }));
    EXPECT_TRUE(form.thanksPanel()->isVisibleTo(&form));
    EXPECT_FALSE(form.closeButton()->isVisibleTo(&form));
}

} // namespace
