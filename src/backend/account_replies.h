#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace ombrin {

// Replies of device registration and of the sign-in calls. Fields carry their JSON key's name.

// POST /api/v1/auth/register
struct AuthResponse
{
    QString token;
    QString user_id;

    static AuthResponse fromJson(const QByteArray &bytes);
    static AuthResponse fromJsonObject(const QJsonObject &object);
    bool operator==(const AuthResponse &) const = default;
};

// POST /api/v1/auth/email/verify, /api/v1/auth/email/login, /api/v1/auth/google
struct AccountAuthResponse
{
    QString token;
    QString user_id;
    std::optional<QString> email;
    std::optional<QString> first_name;

    static AccountAuthResponse fromJson(const QByteArray &bytes);
    static AccountAuthResponse fromJsonObject(const QJsonObject &object);
    bool operator==(const AccountAuthResponse &) const = default;
};

// POST /api/v1/auth/email/check
struct EmailCheckResponse
{
    bool exists = false;
    std::optional<QString> first_name;

    static EmailCheckResponse fromJson(const QByteArray &bytes);
    static EmailCheckResponse fromJsonObject(const QJsonObject &object);
    bool operator==(const EmailCheckResponse &) const = default;
};

// POST /api/v1/auth/email/signup and /api/v1/auth/email/resend
struct CodeSentResponse
{
    QString status;
    QString email;

    static CodeSentResponse fromJson(const QByteArray &bytes);
    static CodeSentResponse fromJsonObject(const QJsonObject &object);
    bool operator==(const CodeSentResponse &) const = default;
};

} // namespace ombrin
