// Texts made below the screens, in the language chosen in the program: the transcript-ready
// notification a finished note posts, and the sign-in dialog's title.
#include "pipeline/ready_notification.h"
#include "platform/web_auth_session.h"
#include "ui/language_manager.h"

#include "support/temp_home.h"

#include <QDialog>

#include <gtest/gtest.h>

#include <memory>

namespace ombrin {
namespace {

class ShownTextsTest : public test::TempHomeTest
{
protected:
    void SetUp() override
    {
        TempHomeTest::SetUp();
        LanguageManager::resetShared();
    }
    void TearDown() override
    {
        LanguageManager::shared().setLanguage(QString());
        TempHomeTest::TearDown();
    }
};

TEST_F(ShownTextsTest, TheReadyNotificationAndTheSignInDialogFollowTheChosenLanguage)
{
    const struct
    {
        const char *language;
        const char *title;
        const char *named;
        const char *untitled;
        const char *dialog;
    } cases[] = {
        {"", "Transcript ready", "“Q3 planning” is ready.", "Your note is ready.", "Sign in"},
        {"de", "Transkript fertig", "„Q3 planning“ ist fertig.", "Deine Notiz ist fertig.", "Anmelden"},
        {"ja", "文字起こしの準備ができました", "「Q3 planning」の準備ができました。", "ノートの準備ができました。", "サインイン"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        LanguageManager::shared().setLanguage(QString::fromLatin1(c.language));
        const LocalNotification named = makeReadyNotification(QStringLiteral("  Q3 planning "));
        EXPECT_EQ(named.title.toStdString(), c.title);
        EXPECT_EQ(named.body.toStdString(), c.named);
        EXPECT_EQ(makeReadyNotification(QString()).body.toStdString(), c.untitled);
        const std::unique_ptr<QDialog> dialog(WebAuthSession::makeWaitingDialog(nullptr));
        EXPECT_EQ(dialog->windowTitle().toStdString(), c.dialog);
    }
}

} // namespace
} // namespace ombrin
