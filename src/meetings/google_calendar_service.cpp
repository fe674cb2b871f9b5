/*
 * Keeps the state of the calendar connection and loads the coming online meetings for display.
 * connect() runs a consent, handleAuthResult() stores its tokens and calls refresh(), which gets a
 * token from validAccessToken() and hands it to fetchMeetings(). The keychain holds the tokens
 * between runs; the members hold what is displayed, and their setters send changed() when a value
 * differs. A network wait may outlast the service or a disconnect, so refresh() and
 * validAccessToken() check a QPointer and m_disconnections after waiting, before they touch
 * members or store anything.
 */
#include "meetings/google_calendar_service.h"

#include "backend/keychain_store.h"
#include "platform/clock.h"
#include "platform/domain_error.h"
#include "platform/google_oauth_settings.h"
#include "platform/http_exchange.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QRegularExpression>
#include <QUrlQuery>

namespace ombrin {

namespace {

// Covers both Teams hosts, teams.microsoft.com and teams.live.com, with one test.
const QString teamsPrefix = QStringLiteral("teams.");

QString account(const char *name)
{
    return QString::fromLatin1(name);
}

QString utcText(const QDateTime &time)
{
    // The quoted Z is literal text, so the conversion to UTC must come first. 14:30:05.250 at
    // +02:00 becomes 12:30:05Z, with the fraction dropped.
    return time.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss'Z'"));
}

// An internet date-time (RFC 3339): date, "T", time with optional fraction, and a zone.
std::optional<QDateTime> parseInternetDateTime(const QString &text)
{
    static const QRegularExpression form(
        QStringLiteral("^\\d{4}-\\d{2}-\\d{2}T\\d{2}:\\d{2}:\\d{2}(\\.\\d+)?(Z|[+-]\\d{2}:\\d{2})$"),
        QRegularExpression::CaseInsensitiveOption);
    // The pattern insists on a zone, because Qt would read a text without one as local time.
    if (!form.match(text).hasMatch())
        return std::nullopt;
    const QDateTime parsed = QDateTime::fromString(text, Qt::ISODateWithMs);
    // The pattern checks only the shape: February 30 passes it and is turned away here.
    if (!parsed.isValid())
        return std::nullopt;
    return parsed;
}

} // namespace

const QStringList &meetingServiceHosts()
{
    // meetingPlatform() picks entries by index (0, 1 and 4), so a host added or moved here must be
    // matched there.
    static const QStringList hosts = {
        QStringLiteral("zoom.us"),
        QStringLiteral("meet.google.com"),
        QStringLiteral("teams.microsoft.com"),
        QStringLiteral("teams.live.com"),
        QStringLiteral("webex.com"),
    };
    return hosts;
}

GoogleCalendarService &GoogleCalendarService::shared()
{
    // Lives as long as the program; the meeting-link sheet only shows it.
    static GoogleCalendarService *instance = new GoogleCalendarService(QCoreApplication::instance());
    return *instance;
}

GoogleCalendarService::GoogleCalendarService(QObject *parent)
    : QObject(parent)
    , m_isConnected(hasRefreshToken())
    , m_network(new QNetworkAccessManager(this))
{
}

bool GoogleCalendarService::hasRefreshToken()
{
    return KeychainStore::load(account(refreshTokenAccount)).has_value();
}

void GoogleCalendarService::connect()
{
    setError(std::nullopt);
    // A cancelled consent reports nothing, so its object is still here at the next connect() and
    // is replaced now.
    if (m_coordinator)
        m_coordinator->deleteLater();
    m_coordinator = new GoogleCalendarOAuth(this);
    const QString scope = QStringLiteral("openid email profile ") + GoogleOAuthSettings::current().calendarScope;
    QPointer<GoogleCalendarService> self(this);
    // The completion may run before authorize() returns, when no client is configured.
    // handleAuthResult() queues its work, so the coordinator is not dropped while still inside its
    // own call.
    m_coordinator->authorize(scope, [self](const GoogleCalendarOAuth::OAuthResult &result) {
        if (self)
            self->handleAuthResult(result);
    });
}

void GoogleCalendarService::handleAuthResult(const GoogleCalendarOAuth::OAuthResult &result)
{
    QPointer<GoogleCalendarService> self(this);
    // On the next turn of the event loop, like a task queued on the main thread.
    QMetaObject::invokeMethod(
        this,
        [self, result]() -> void {
            if (!self)
                return;
            if (!result.success) {
                self->setError(result.message);
                // deleteLater() clears the QPointer only once the object is really gone, so it is
                // also set to null by hand for coordinator() to report none at once.
                if (self->m_coordinator)
                    self->m_coordinator->deleteLater();
                self->m_coordinator = nullptr;
                return;
            }
            // The order matters: refresh() returns at once unless the service is connected, and
            // validAccessToken() reads the tokens back from the keychain.
            self->storeTokens(result.tokens);
            self->setConnected(true);
            // The pointer is passed as a parameter and not captured: a coroutine's parameters are
            // copied into its frame, while captures would die with this temporary lambda at the
            // first wait.
            [](QPointer<GoogleCalendarService> service) -> QCoro::Task<> {
                co_await service->refresh();
                if (!service)
                    co_return;
                if (service->m_coordinator)
                    service->m_coordinator->deleteLater();
                service->m_coordinator = nullptr;
            }(self);
        },
        Qt::QueuedConnection);
}

void GoogleCalendarService::storeTokens(const GoogleTokens &tokens)
{
    // A reply without a refresh token leaves the stored one in place.
    if (tokens.refreshToken)
        KeychainStore::save(*tokens.refreshToken, account(refreshTokenAccount));
    KeychainStore::save(tokens.accessToken, account(accessTokenAccount));
    KeychainStore::save(expiryText(tokens.expiry), account(accessExpiryAccount));
}

void GoogleCalendarService::disconnect()
{
    // Marks work in flight as outdated. A refresh() that noted 3 finds 4 when it resumes and drops
    // its result. A counter also catches a disconnect followed by a new connect, where
    // m_isConnected would be true again.
    ++m_disconnections;
    KeychainStore::remove(account(refreshTokenAccount));
    KeychainStore::remove(account(accessTokenAccount));
    KeychainStore::remove(account(accessExpiryAccount));
    setConnected(false);
    setMeetings({});
}

QCoro::Task<> GoogleCalendarService::refresh()
{
    // A picture's state stays as it was set: showing the sheet must not reload it.
    if (!m_isConnected || m_pictureState)
        co_return;
    QPointer<GoogleCalendarService> self(this);
    const quint64 disconnections = m_disconnections;
    setLoading(true);
    const std::optional<QString> token = co_await validAccessToken();
    // The pointer is tested before any member is read, as the service may have been destroyed
    // during the wait.
    if (!self)
        co_return;
    // disconnect() leaves the loading flag alone, so it is cleared here even though the result is
    // dropped.
    if (m_disconnections != disconnections) {
        setLoading(false);
        co_return;
    }
    if (!token) {
        setError(QStringLiteral(QT_TRID_NOOP("Please reconnect your calendar.")));
        // A renewal that failed, for instance offline, leaves the refresh token stored, so the
        // calendar stays connected and a later refresh() can try again. With no stored token the
        // flag goes to false.
        setConnected(hasRefreshToken());
        setLoading(false);
        co_return;
    }
    std::optional<QList<CalendarMeeting>> loaded;
    try {
        // An exception leaves loaded empty, which is different from an empty list: the first shows
        // an error and keeps the meetings already listed, the second clears them.
        loaded = co_await fetchMeetings(*token);
    } catch (const std::exception &) {
    }
    if (!self)
        co_return;
    if (m_disconnections != disconnections) {
        setLoading(false);
        co_return;
    }
    if (loaded) {
        setMeetings(*loaded);
        setError(std::nullopt);
    } else {
        setError(QStringLiteral(QT_TRID_NOOP("Couldn't load your calendar.")));
    }
    setLoading(false);
}

QCoro::Task<std::optional<QString>> GoogleCalendarService::validAccessToken()
{
    const double expiry = parseExpiry(KeychainStore::load(account(accessExpiryAccount)));
    const std::optional<QString> access = KeychainStore::load(account(accessTokenAccount));
    // An expiry of 1000 lets the token be used until just before 940, so it doesn't run out on its
    // way to Google. A missing or unreadable expiry reads as 0 and leads to a renewal.
    if (access && Clock::shared().secondsSince1970() < expiry - renewalMarginSeconds)
        co_return access;
    const std::optional<QString> refreshToken = KeychainStore::load(account(refreshTokenAccount));
    if (!refreshToken)
        co_return std::nullopt;
    QPointer<GoogleCalendarService> self(this);
    const quint64 disconnections = m_disconnections;
    const std::optional<GoogleTokens> renewed = co_await GoogleCalendarOAuth::refresh(*refreshToken);
    // Disconnected meanwhile: the renewed token belongs to nobody any more.
    if (!renewed || !self || m_disconnections != disconnections)
        co_return std::nullopt;
    // A refresh token in a renewal reply is not kept: the consent's one stays.
    KeychainStore::save(renewed->accessToken, account(accessTokenAccount));
    // Saved along with the token; an old expiry beside a new token would cause a renewal on each
    // call.
    KeychainStore::save(expiryText(renewed->expiry), account(accessExpiryAccount));
    co_return renewed->accessToken;
}

QCoro::Task<QList<CalendarMeeting>> GoogleCalendarService::fetchMeetings(QString accessToken)
{
    const QDateTime now = Clock::shared().now();
    const QDateTime end = now.addSecs(lookAheadSeconds);
    QUrl url = GoogleOAuthSettings::current().calendarEventsEndpoint();
    // Thrown before any request; refresh() turns it into its general loading error.
    if (!url.isValid())
        throw DomainError(QStringLiteral("gcal"), 1, QString());
    QUrlQuery query;
    // singleEvents splits a repeating event into its occurrences, which Google requires for
    // ordering by start time. maxResults counts events before those without a meeting link are
    // left out, so the list can be shorter than 25.
    query.setQueryItems({
        {QStringLiteral("timeMin"), utcText(now)},
        {QStringLiteral("timeMax"), utcText(end)},
        {QStringLiteral("singleEvents"), QStringLiteral("true")},
        {QStringLiteral("orderBy"), QStringLiteral("startTime")},
        {QStringLiteral("maxResults"), QString::number(maxResults)},
        {QStringLiteral("conferenceDataVersion"), QStringLiteral("1")},
    });
    url.setQuery(query);
    QNetworkRequest request(url);
    request.setRawHeader("Authorization", "Bearer " + accessToken.toUtf8());
    const HttpOutcome outcome = co_await exchangeHttp(*m_network, request, QByteArray("GET"), {}, requestTimeout);
    // A transport failure leaves here first, because the status is dereferenced below.
    if (!outcome.hasReply())
        throw DomainError(QStringLiteral("Network"), int(outcome.error), outcome.errorString);
    const QJsonDocument document = QJsonDocument::fromJson(outcome.body);
    const QJsonValue items = document.object().value(QLatin1String("items"));
    if (*outcome.status != 200 || !document.isObject() || !items.isArray())
        throw DomainError(QStringLiteral("gcal"), 1, QString());
    const QJsonArray list = items.toArray();
    // One entry that isn't an object fails the whole reply, before any meeting is built. An event
    // that is an object but lacks a string id or a link is merely skipped below.
    for (const QJsonValue &item : list) {
        if (!item.isObject())
            throw DomainError(QStringLiteral("gcal"), 1, QString());
    }

    QList<CalendarMeeting> meetings;
    for (const QJsonValue &item : list) {
        const QJsonObject event = item.toObject();
        if (!event.value(QLatin1String("id")).isString())
            continue;
        const std::optional<QString> link = meetingLink(event);
        if (!link)
            continue;
        CalendarMeeting meeting;
        meeting.id = event.value(QLatin1String("id")).toString();
        const QJsonValue summary = event.value(QLatin1String("summary"));
        meeting.title = summary.isString() ? summary.toString() : QStringLiteral("Meeting");
        const QJsonValue dateTime = event.value(QLatin1String("start")).toObject().value(QLatin1String("dateTime"));
        // An all-day event has a date in place of dateTime, so like an unreadable start it gets
        // the time of this request.
        meeting.start = parseInternetDateTime(dateTime.isString() ? dateTime.toString() : QString()).value_or(now);
        meeting.url = *link;
        meeting.platform = meetingPlatform(*link);
        meetings.append(meeting);
    }
    co_return meetings;
}

// Looks from the most to the least explicit source: the conference's video entry, hangoutLink,
// then links found in the location and at last in the description.
std::optional<QString> GoogleCalendarService::meetingLink(const QJsonObject &event)
{
    const QJsonValue conference = event.value(QLatin1String("conferenceData"));
    const QJsonValue entryPoints = conference.toObject().value(QLatin1String("entryPoints"));
    if (conference.isObject() && entryPoints.isArray()) {
        // A single entry that isn't an object makes the whole list count for nothing, and the
        // search goes on with hangoutLink.
        bool allObjects = true;
        for (const QJsonValue &entry : entryPoints.toArray())
            allObjects = allObjects && entry.isObject();
        if (allObjects) {
            for (const QJsonValue &entry : entryPoints.toArray()) {
                const QJsonObject point = entry.toObject();
                const QJsonValue type = point.value(QLatin1String("entryPointType"));
                if (!type.isString() || type.toString() != QLatin1String("video"))
                    continue;
                const QJsonValue uri = point.value(QLatin1String("uri"));
                if (uri.isString())
                    return uri.toString();
                break; // only the first video entry point counts
            }
        }
    }
    const QJsonValue hangout = event.value(QLatin1String("hangoutLink"));
    if (hangout.isString() && !hangout.toString().isEmpty())
        return hangout.toString();
    const QJsonValue location = event.value(QLatin1String("location"));
    const QJsonValue description = event.value(QLatin1String("description"));
    if (auto found = meetingURL(location.isString() ? location.toString() : QString()))
        return found;
    return meetingURL(description.isString() ? description.toString() : QString());
}

QStringList GoogleCalendarService::detectLinks(const QString &text)
{
    // Addresses with a scheme, "www." addresses and bare host names with a path, the way a link
    // detector reads prose; closing punctuation after a link is not part of it.
    static const QRegularExpression link(
        QStringLiteral("(?<![@\\w.-])(?:(?:https?://)[^\\s<>\"]+|(?:[a-z0-9-]+\\.)+[a-z]{2,24}(?:/[^\\s<>\"]*)?)"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList links;
    auto matches = link.globalMatch(text);
    while (matches.hasNext()) {
        QString found = matches.next().captured(0);
        while (!found.isEmpty() && QStringLiteral(".,;:!?)]}'").contains(found.back()))
            found.chop(1);
        if (found.isEmpty())
            continue;
        if (!found.contains(QLatin1String("://")))
            found.prepend(QLatin1String("http://"));
        links << found;
    }
    return links;
}

std::optional<QString> GoogleCalendarService::meetingURL(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    // The position in the text decides, not the order of the hosts: with a Webex link before a
    // Zoom link, the Webex one is returned. Only the comparison is in lower case; the link keeps
    // its own letters, since paths can be case-sensitive.
    for (const QString &link : detectLinks(text)) {
        const QString lower = link.toLower();
        for (const QString &host : meetingServiceHosts()) {
            if (lower.contains(host))
                return link;
        }
    }
    return std::nullopt;
}

QString GoogleCalendarService::meetingPlatform(const QString &link)
{
    const QString lower = link.toLower();
    const QStringList &hosts = meetingServiceHosts();
    if (lower.contains(hosts[0]))
        return QStringLiteral("Zoom");
    if (lower.contains(hosts[1]))
        return QStringLiteral("Google Meet");
    if (lower.contains(teamsPrefix))
        return QStringLiteral("Teams");
    if (lower.contains(hosts[4]))
        return QStringLiteral("Webex");
    // Reached by links from conferenceData or hangoutLink, which meetingLink() returns without
    // comparing them with the host list.
    return QStringLiteral("Meeting");
}

QString GoogleCalendarService::expiryText(const QDateTime &expiry)
{
    const double seconds = expiry.toMSecsSinceEpoch() / 1000.0;
    // 1700000000123 ms gives "1700000000.123". 1700000000000 ms gives "1700000000", which gets its
    // ".0" below.
    QString text = QString::number(seconds, 'f', QLocale::FloatingPointShortest);
    if (!text.contains(QLatin1Char('.')))
        text += QLatin1String(".0");
    return text;
}

double GoogleCalendarService::parseExpiry(const std::optional<QString> &text)
{
    static const QRegularExpression decimal(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    if (!text || !decimal.match(*text).hasMatch())
        return 0;
    bool ok = false;
    const double value = text->toDouble(&ok);
    // A number too large for a double, such as 1e999, fits the pattern but fails the conversion
    // and gives 0.
    return ok ? value : 0;
}

void GoogleCalendarService::setStateForPicture(bool connected, bool loading, QList<CalendarMeeting> meetings,
                                               std::optional<QString> error)
{
    // Nothing sets this back, so refresh() does nothing for the rest of this object's life.
    m_pictureState = true;
    m_isConnected = connected;
    m_isLoading = loading;
    m_meetings = std::move(meetings);
    m_errorMessage = std::move(error);
    // The members are set directly, so listeners get one signal with the whole state in place, not
    // one per setter.
    Q_EMIT changed();
}

void GoogleCalendarService::setConnected(bool value)
{
    if (m_isConnected != value) {
        // Stored before the signal, so a slot that reads the property sees the new value; the
        // other setters keep this order too.
        m_isConnected = value;
        Q_EMIT changed();
    }
}

void GoogleCalendarService::setLoading(bool value)
{
    if (m_isLoading != value) {
        m_isLoading = value;
        Q_EMIT changed();
    }
}

void GoogleCalendarService::setError(std::optional<QString> value)
{
    if (m_errorMessage != value) {
        m_errorMessage = std::move(value);
        Q_EMIT changed();
    }
}

void GoogleCalendarService::setMeetings(QList<CalendarMeeting> value)
{
    if (m_meetings != value) {
        m_meetings = std::move(value);
        Q_EMIT changed();
    }
}

} // namespace ombrin
