#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace ombrin {

// The widget's timeline entry: what every widget view draws.
struct TessarineEntry
{
    QDateTime date;
    qint64 noteCount = 0;
    std::optional<QString> lastNoteTitle;

    bool operator==(const TessarineEntry &) const = default;
};

} // namespace ombrin
