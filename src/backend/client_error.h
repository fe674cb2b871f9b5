#pragma once

#include "store/decoding_error.h"

#include <QNetworkReply>
#include <QString>

#include <stdexcept>

namespace ombrin {

// Base of the backend client's own failures; what() is the description in UTF-8. A reply of the
// wrong shape throws the store's DecodingError (store/decoding_error.h), shared by every JSON record.
class ClientError : public std::runtime_error
{
public:
    explicit ClientError(const QString &description);
    // The text a screen shows for this failure.
    QString description() const { return m_description; }

private:
    QString m_description;
};

// The connection failed, timed out or was cancelled before an HTTP reply arrived.
class TransportError : public ClientError
{
public:
    TransportError(QNetworkReply::NetworkError code, const QString &description);
    // A request its caller cancelled, or one ended while in flight.
    static TransportError cancelled();
    QNetworkReply::NetworkError code() const { return m_code; }
    bool isTimeout() const { return m_code == QNetworkReply::TimeoutError; }

private:
    QNetworkReply::NetworkError m_code;
};

// A request body that cannot be written as JSON (a non-finite number).
class EncodingError : public ClientError
{
public:
    using ClientError::ClientError;
};

// A local file that could not be read for an upload.
class FileReadError : public ClientError
{
public:
    using ClientError::ClientError;
};

} // namespace ombrin
