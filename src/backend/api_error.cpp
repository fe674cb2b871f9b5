/*
 * Turns a failure's kind, message and status into the text shown to the user, and fixes that text
 * when the error is built. The constructor passes the text to the base class and keeps the raw
 * parts beside it, so callers can still branch on them and compare errors.
 */
#include "backend/api_error.h"

#include "platform/shown_text.h"

namespace ombrin {

APIError::APIError(Kind kind, const QString &message, int statusCode, const QStringList &available)
    : ClientError(describe(kind, message, statusCode))
    , m_kind(kind)
    , m_message(message)
    , m_statusCode(statusCode)
    , m_available(available)
{
}

QString APIError::describe(Kind kind, const QString &message, int statusCode)
{
    switch (kind) {
    case Kind::Forbidden:
    case Kind::FileTooLarge:
    case Kind::RateLimited:
    case Kind::NoTranscript:
        return message;
    case Kind::ServerError:
        // Both places are filled in one pass, so a "%1" inside the message stays literal.
        return QString::fromUtf8(message::serverError).arg(QString::number(statusCode), message);
    case Kind::LanguageUnavailable:
        return QStringLiteral(QT_TRID_NOOP("No transcript in your language for this video."));
    case Kind::InvalidURL:
        return QStringLiteral(QT_TRID_NOOP("Invalid server URL"));
    case Kind::InvalidResponse:
        return QStringLiteral(QT_TRID_NOOP("Invalid server response"));
    case Kind::Unauthorized:
        return QStringLiteral(QT_TRID_NOOP("Session expired. Please restart the app."));
    case Kind::ServiceUnavailable:
        return QStringLiteral(QT_TRID_NOOP("Service temporarily unavailable. Please try again later."));
    case Kind::TimedOut:
        return QStringLiteral(QT_TRID_NOOP("The import took too long. Please try again."));
    }
    return QString();
}

bool APIError::isAuthorisationFailure() const
{
    // The match is exact, so the "Forbidden" that validateResponse() puts in for an empty body
    // does not count.
    return m_kind == Kind::Unauthorized
        || (m_kind == Kind::Forbidden && m_message == QLatin1String("Not authenticated"));
}

bool APIError::operator==(const APIError &other) const
{
    return m_kind == other.m_kind && m_message == other.m_message && m_statusCode == other.m_statusCode
        && m_available == other.m_available;
}

} // namespace ombrin
