#include "support/fake_google.h"

#include "platform/google_oauth_settings.h"
#include "platform/preferences.h"
#include "platform/web_auth_session.h"

#include <QUrlQuery>

namespace ombrin::test {

const QString FakeGoogleTest::clientId = QStringLiteral("123456789012-abc.apps.googleusercontent.com");
const QString FakeGoogleTest::redirect = QStringLiteral("com.googleusercontent.apps.123456789012-abc:/oauth2redirect");
const QString FakeGoogleTest::tokenPath = QStringLiteral("/token");

void FakeGoogleTest::SetUp()
{
    VirtualTimeTest::SetUp();
    Preferences &prefs = Preferences::standard();
    prefs.setString(QLatin1String(GoogleOAuthSettings::clientIdKey), clientId);
    for (const char *key :
         {GoogleOAuthSettings::authorizationHostKey, GoogleOAuthSettings::tokenHostKey, GoogleOAuthSettings::calendarHostKey})
        prefs.setString(QLatin1String(key), google.baseUrl());
    WebAuthSession::setBrowserOpener([this](const QUrl &consent) {
        consents << consent;
        if (comeBack) {
            QUrl back(redirect);
            back.setQuery(comeBack(QUrlQuery(consent).queryItemValue(QStringLiteral("state"))), QUrl::StrictMode);
            WebAuthSession::deliverRedirect(back);
        }
        return true;
    });
}

void FakeGoogleTest::TearDown()
{
    WebAuthSession::setBrowserOpener({});
    VirtualTimeTest::TearDown();
}

void FakeGoogleTest::tokenReply(const ScriptedReply &reply)
{
    google.handle(QStringLiteral("POST"), tokenPath, [reply](const RecordedRequest &) { return reply; });
}

int FakeGoogleTest::tokenRequests() const { return google.count(QStringLiteral("POST"), tokenPath); }

QMap<QString, QString> FakeGoogleTest::formFields(const RecordedRequest &request)
{
    QMap<QString, QString> fields;
    for (const QByteArray &pair : request.body.split('&')) {
        const qsizetype eq = pair.indexOf('=');
        fields.insert(QString::fromUtf8(pair.left(eq)), QUrl::fromPercentEncoding(pair.mid(eq + 1)));
    }
    return fields;
}

} // namespace ombrin::test
