#pragma once

#include <QString>

#include <exception>
#include <string>

namespace ombrin {

// An error of one service, named by a domain and a code, with a text fit to show the user
// ("AudioRecorder", 2, "Failed to prepare recorder.").
class DomainError : public std::exception
{
public:
    DomainError(QString domain, int code, QString description)
        : m_domain(std::move(domain))
        , m_code(code)
        , m_description(std::move(description))
        , m_what(m_description.toStdString())
    {
    }

    const QString &domain() const { return m_domain; }
    int code() const { return m_code; }
    const QString &localizedDescription() const { return m_description; }
    const char *what() const noexcept override { return m_what.c_str(); }

    bool operator==(const DomainError &other) const
    {
        return m_domain == other.m_domain && m_code == other.m_code && m_description == other.m_description;
    }

private:
    QString m_domain;
    int m_code;
    QString m_description;
    std::string m_what;
};

} // namespace ombrin
