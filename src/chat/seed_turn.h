#pragma once

#include <QHash>
#include <QString>

#include <optional>

namespace ombrin {

// A first turn prepared by an AI action and sent when its chat opens.
struct SeedTurn
{
    QString apiMessage;
    QString templateName;
    QString displayIntent;
    std::optional<QString> dividerLabel;
    QString responseLength;

    bool operator==(const SeedTurn &) const = default;
};

inline size_t qHash(const SeedTurn &seed, size_t salt = 0)
{
    return qHashMulti(salt, seed.apiMessage, seed.templateName, seed.displayIntent, seed.dividerLabel.has_value(),
                      seed.dividerLabel.value_or(QString()), seed.responseLength);
}

} // namespace ombrin
