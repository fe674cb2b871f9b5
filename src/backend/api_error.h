#pragma once

#include "backend/client_error.h"

#include <QString>
#include <QStringList>

namespace ombrin {

// A failed backend reply (or a request that could not be formed), with the text screens show.
class APIError : public ClientError
{
public:
    enum class Kind {
        Forbidden,           // 403, message
        FileTooLarge,        // 413, message
        RateLimited,         // 429, message
        ServerError,         // any other failing status, code and message
        LanguageUnavailable, // 409 "language_unavailable", available languages
        NoTranscript,        // 422 "no_transcript", message
        InvalidURL,          // the address could not be formed; nothing was sent
        InvalidResponse,     // the reply was not an HTTP reply
        Unauthorized,        // 401
        ServiceUnavailable,  // 503
        TimedOut,            // an import that took too long (made by the caller, never by the client)
    };

    static APIError forbidden(const QString &message) { return APIError(Kind::Forbidden, message); }
    static APIError fileTooLarge(const QString &message) { return APIError(Kind::FileTooLarge, message); }
    static APIError rateLimited(const QString &message) { return APIError(Kind::RateLimited, message); }
    static APIError serverError(int statusCode, const QString &message)
    {
        return APIError(Kind::ServerError, message, statusCode);
    }
    static APIError languageUnavailable(const QStringList &available)
    {
        return APIError(Kind::LanguageUnavailable, QString(), 0, available);
    }
    static APIError noTranscript(const QString &message) { return APIError(Kind::NoTranscript, message); }
    static APIError invalidURL() { return APIError(Kind::InvalidURL); }
    static APIError invalidResponse() { return APIError(Kind::InvalidResponse); }
    static APIError unauthorized() { return APIError(Kind::Unauthorized); }
    static APIError serviceUnavailable() { return APIError(Kind::ServiceUnavailable); }
    static APIError timedOut() { return APIError(Kind::TimedOut); }

    Kind kind() const { return m_kind; }
    // The payload message (forbidden, fileTooLarge, rateLimited, serverError, noTranscript); empty otherwise.
    QString message() const { return m_message; }
    // The HTTP status of serverError; 0 otherwise.
    int statusCode() const { return m_statusCode; }
    // The languages of languageUnavailable.
    QStringList availableLanguages() const { return m_available; }

    // The user-facing text; always present.
    QString errorDescription() const { return description(); }

    // 401, or 403 whose message is exactly "Not authenticated": worth one re-registration.
    bool isAuthorisationFailure() const;

    bool operator==(const APIError &other) const;

private:
    explicit APIError(Kind kind, const QString &message = QString(), int statusCode = 0,
                      const QStringList &available = {});
    static QString describe(Kind kind, const QString &message, int statusCode);

    Kind m_kind;
    QString m_message;
    int m_statusCode;
    QStringList m_available;
};

} // namespace ombrin
