// Texts made below the screens, in the language chosen in the program: the transcript-ready
// notification a finished note posts, the sign-in dialog's title, and the messages kept in English below the
// screens that the screens show.
#include "pipeline/ready_notification.h"
#include "platform/web_auth_session.h"
#include "ui/language_manager.h"

#include "support/temp_home.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>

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

TEST_F(ShownTextsTest, MessagesKeptInEnglishShowInTheChosenLanguageWithTheirValues)
{
    const struct
    {
        const char *language;
        const char *english;
        const char *shown;
    } cases[] = {
        {"de", "The microphone did not respond.", "Das Mikrofon hat nicht reagiert."},
        // A message built around another: both in the chosen language.
        {"de", "Couldn't extract audio from the video. The file has no audio track.",
         "Der Ton konnte nicht aus dem Video gelesen werden. Die Datei hat keine Tonspur."},
        {"tr", "Failed to start recording: The microphone could not be started.",
         "Kayıt başlatılamadı: Mikrofon başlatılamadı."},
        // Values move where the language wants them, and a value that looks like a placeholder stays a value.
        {"tr", "“%2 notes.m4a” couldn’t be copied: Permission denied", "“%2 notes.m4a” kopyalanamadı: Permission denied"},
        {"ja", "Your recording was 31:05 — the limit is 30:00.", "録音の長さは31:05です。上限は30:00です。"},
        {"de", "Your notes database couldn’t be opened and was reset. The old database was kept beside it as "
               "“default.store.corrupt-1765700000”.",
         "Deine Notizdatenbank konnte nicht geöffnet werden und wurde zurückgesetzt. Die alte Datenbank wurde daneben "
         "als „default.store.corrupt-1765700000“ aufbewahrt."},
        // The service's own words are shown as they came.
        {"de", "Server error (409): Folder already exists", "Serverfehler (409): Folder already exists"},
        {"de", "Folder already exists", "Folder already exists"},
        {"", "Transcription failed: The request timed out.", "Transcription failed: The request timed out."},
        // The program's own words for a connection that failed, the server's name kept as it is.
        {"de", "Transcription failed: The server “api.tessarine.app” could not be found. Check your internet connection.",
         "Die Transkription ist fehlgeschlagen: Der Server „api.tessarine.app“ wurde nicht gefunden. Prüfe deine "
         "Internetverbindung."},
        {"de", "Transcription failed: The server refused the connection.",
         "Die Transkription ist fehlgeschlagen: Der Server hat die Verbindung abgelehnt."},
        {"ja", "A secure connection to the server could not be made.", "サーバーとの安全な接続を確立できませんでした。"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.english);
        LanguageManager::shared().setLanguage(QString::fromLatin1(c.language));
        EXPECT_EQ(shownMessage(QString::fromUtf8(c.english)).toStdString(), c.shown);
    }
}

// Qt's own texts (the file dialogs' labels, standard buttons) read in the chosen language as well, and follow a
// change of it made in the program.
TEST_F(ShownTextsTest, QtsOwnTextsFollowTheChosenLanguage)
{
    const struct
    {
        const char *language;
        const char *lookIn, *open, *cancel;
    } cases[] = {
        {"de", "Suchen in:", "&Öffnen", "Abbrechen"},
        {"", "Look in:", "&Open", "Cancel"},
        {"zh-Hans", "查找范围：", "打开(&O)", "取消"},
        {"pt-BR", "Procurar em:", "&Abrir", "Cancelar"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        LanguageManager::shared().setLanguage(QString::fromLatin1(c.language));
        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setFileMode(QFileDialog::ExistingFile);
        const QLabel *lookIn = dialog.findChild<QLabel *>(QStringLiteral("lookInLabel"));
        ASSERT_NE(lookIn, nullptr);
        EXPECT_EQ(lookIn->text().toStdString(), c.lookIn);
        const QDialogButtonBox *buttons = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        ASSERT_NE(buttons, nullptr);
        EXPECT_EQ(buttons->button(QDialogButtonBox::Open)->text().toStdString(), c.open);
        EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text().toStdString(), c.cancel);
    }
}

} // namespace
} // namespace ombrin
