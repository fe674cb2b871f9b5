#include "platform/google_oauth_settings.h"

#include "platform/http_exchange.h"
#include "platform/oauth_pkce.h"
#include "platform/preferences.h"

namespace ombrin {

namespace {

QString stored(const char *key, const char *fallback)
{
    return Preferences::standard().string(QLatin1String(key)).value_or(QString::fromUtf8(fallback));
}

QUrl endpoint(const QString &host, const char *path)
{
    QString base = host;
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    const QUrl url(base + QLatin1String(path), QUrl::StrictMode);
    return isSecureOrLoopbackAddress(url) ? url : QUrl();
}

} // namespace

GoogleOAuthSettings GoogleOAuthSettings::current()
{
    GoogleOAuthSettings s;
    s.clientId = stored(clientIdKey, defaultClientId).trimmed();
    s.authorizationHost = stored(authorizationHostKey, defaultAuthorizationHost);
    s.tokenHost = stored(tokenHostKey, defaultTokenHost);
    s.calendarHost = stored(calendarHostKey, defaultCalendarHost);
    s.calendarScope = stored(calendarScopeKey, defaultCalendarScope);
    return s;
}

QString GoogleOAuthSettings::callbackScheme() const
{
    return reversedClientIdScheme(clientId);
}

QString GoogleOAuthSettings::redirectURI() const
{
    return callbackScheme() + QLatin1String(":/oauth2redirect");
}

QUrl GoogleOAuthSettings::authorizationEndpoint() const
{
    return endpoint(authorizationHost, "/o/oauth2/v2/auth");
}

QUrl GoogleOAuthSettings::tokenEndpoint() const
{
    return endpoint(tokenHost, "/token");
}

QUrl GoogleOAuthSettings::calendarEventsEndpoint() const
{
    return endpoint(calendarHost, "/calendar/v3/calendars/primary/events");
}

} // namespace ombrin
