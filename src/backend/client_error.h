#pragma once

#include <QNetworkReply>
#include <QString>

#include <stdexcept>

namespace ombrin {

// Base of every failure the backend client throws. what() is the description in UTF-8.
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
    QNetworkReply::NetworkError code() const { return m_code; }
    bool isTimeout() const { return m_code == QNetworkReply::TimeoutError; }

private:
    QNetworkReply::NetworkError m_code;
};

// A reply body that does not have the shape its record requires.
class DecodingError : public ClientError
{
public:
    using ClientError::ClientError;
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
