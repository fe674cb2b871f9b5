#pragma once

#include "meetings/google_calendar_oauth.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <optional>

class QNetworkAccessManager;

namespace ombrin {

// One upcoming online meeting of the connected calendar.
struct CalendarMeeting
{
    QString id;
    QString title;
    QDateTime start;
    QString url;
    QString platform; // "Zoom", "Google Meet", "Teams", "Webex" or "Meeting"

    bool operator==(const CalendarMeeting &) const = default;
};

// The host names that mark a link as an online meeting (Zoom, Google Meet, two of Microsoft
// Teams, Webex), lower case, in the order they are tested.
const QStringList &meetingServiceHosts();

// The program's one Google Calendar connection: whether a calendar is connected (a refresh token
// is stored), the tokens in the secure store, renewal, and the online meetings of the next 7 days
// of the primary calendar. Main thread only.
class GoogleCalendarService : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isConnected READ isConnected NOTIFY changed)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
public:
    static constexpr const char *refreshTokenAccount = "gcal_refresh_token";
    static constexpr const char *accessTokenAccount = "gcal_access_token";
    static constexpr const char *accessExpiryAccount = "gcal_access_expiry";
    static constexpr double renewalMarginSeconds = 60;
    static constexpr qint64 lookAheadSeconds = 604800;
    static constexpr int maxResults = 25;
    static constexpr std::chrono::milliseconds requestTimeout{60'000};

    static GoogleCalendarService &shared();
    explicit GoogleCalendarService(QObject *parent = nullptr);

    bool isConnected() const { return m_isConnected; }
    const QList<CalendarMeeting> &meetings() const { return m_meetings; }
    bool isLoading() const { return m_isLoading; }
    std::optional<QString> errorMessage() const { return m_errorMessage; }
    GoogleCalendarOAuth *coordinator() const { return m_coordinator; }

    // Starts a consent and returns (QObject::connect stays reachable as QObject::connect).
    void connect();
    // Forgets the calendar: the three secure items, the flag and the list.
    void disconnect();
    // Reloads the meetings when connected.
    QCoro::Task<> refresh();
    void handleAuthResult(const GoogleCalendarOAuth::OAuthResult &result);
    // An access token good for 60 more seconds (renewed when needed), or none.
    QCoro::Task<std::optional<QString>> validAccessToken();
    // The upcoming meetings read with the token. Throws DomainError "gcal" 1 for a reply that is not
    // 200 with an items list, DomainError "Network" for a transport failure.
    QCoro::Task<QList<CalendarMeeting>> fetchMeetings(QString accessToken);

    static std::optional<QString> meetingLink(const QJsonObject &event);
    static std::optional<QString> meetingURL(const QString &text);
    static QString meetingPlatform(const QString &link);
    // The expiry as stored: the shortest text that reads back to the same number, ".0" kept.
    static QString expiryText(const QDateTime &expiry);
    // The stored text as seconds since 1970; 0 when it is not wholly a decimal number.
    static double parseExpiry(const std::optional<QString> &text);
    // The links in free text, in order of appearance, as absolute addresses.
    static QStringList detectLinks(const QString &text);

    // Pictures of the sheet show the service in a given state; refresh() then leaves it alone.
    void setStateForPicture(bool connected, bool loading, QList<CalendarMeeting> meetings, std::optional<QString> error);

Q_SIGNALS:
    void changed();

private:
    void setConnected(bool value);
    void setLoading(bool value);
    void setError(std::optional<QString> value);
    void setMeetings(QList<CalendarMeeting> value);
    void storeTokens(const GoogleTokens &tokens);
    static bool hasRefreshToken();

    bool m_isConnected = false;
    // Counts disconnections: work begun before one stores and shows nothing when it ends.
    quint64 m_disconnections = 0;
    QList<CalendarMeeting> m_meetings;
    bool m_isLoading = false;
    std::optional<QString> m_errorMessage;
    bool m_pictureState = false;
    QPointer<GoogleCalendarOAuth> m_coordinator;
    QNetworkAccessManager *m_network;
};

} // namespace ombrin
