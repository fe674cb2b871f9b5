#pragma once

#include <QString>

#include <stdexcept>

namespace ombrin {

// Why a store could not be opened. The start-up tells a damaged file (which it may set aside)
// from a busy or locked one (which it must never treat as damaged).
class StoreError : public std::runtime_error
{
public:
    enum class Kind {
        NotADatabase,  // the file is not a store or is damaged
        Busy,          // locked by another process
        NewerSchema,   // written by a newer version of the program
        CannotOpen,    // no permission, missing folder, disk full
        Other,
    };

    StoreError(Kind kind, int sqliteCode, const QString &message)
        : std::runtime_error(message.toStdString()), m_kind(kind), m_code(sqliteCode), m_message(message)
    {
    }

    Kind kind() const { return m_kind; }
    int sqliteCode() const { return m_code; }
    QString description() const { return m_message; }

private:
    Kind m_kind;
    int m_code;
    QString m_message;
};

} // namespace ombrin
