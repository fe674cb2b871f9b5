#pragma once

#include <QString>
#include <QUrl>

namespace ombrin {

// Where the program talks to Google for consent, tokens and the calendar, and as which client.
// Each value is a standard preference with the built-in default below, so a deployment (or a test)
// can point them elsewhere; hosts must be https, or http to a loopback host.
struct GoogleOAuthSettings
{
    static constexpr const char *clientIdKey = "google_oauth_client_id";
    static constexpr const char *authorizationHostKey = "google_oauth_authorization_host";
    static constexpr const char *tokenHostKey = "google_oauth_token_host";
    static constexpr const char *calendarHostKey = "google_calendar_api_host";
    static constexpr const char *calendarScopeKey = "google_calendar_scope";

    // No client is built in: without one the consent says "Google isn't configured."
    static constexpr const char *defaultClientId = "";
    static constexpr const char *defaultAuthorizationHost = "https://accounts.google.com";
    static constexpr const char *defaultTokenHost = "https://oauth2.googleapis.com";
    static constexpr const char *defaultCalendarHost = "https://www.googleapis.com";
    static constexpr const char *defaultCalendarScope = "https://www.googleapis.com/auth/calendar.events.readonly";

    QString clientId;
    QString authorizationHost;
    QString tokenHost;
    QString calendarHost;
    QString calendarScope;

    // The stored values, or the defaults.
    static GoogleOAuthSettings current();

    // The client identifier's labels reversed: the private-use redirect scheme.
    QString callbackScheme() const;
    // callbackScheme() + ":/oauth2redirect".
    QString redirectURI() const;
    // host + "/o/oauth2/v2/auth", host + "/token", host + "/calendar/v3/calendars/primary/events".
    // Each is invalid (empty) when its host is not an allowed address.
    QUrl authorizationEndpoint() const;
    QUrl tokenEndpoint() const;
    QUrl calendarEventsEndpoint() const;
};

} // namespace ombrin
