#pragma once

#include <QString>
#include <QStringView>
#include <QUuid>

#include <optional>

namespace ombrin {

// The one text form of a UUID wherever one is stored or sent: 36 characters, upper case, with hyphens.
QString uuidText(const QUuid &id);

// Reads the 8-4-4-4-12 hexadecimal form in either case; nothing for any other text (braces, URNs,
// a missing hyphen). A nil UUID written that way is read as the nil UUID.
std::optional<QUuid> parseUuidText(QStringView text);

} // namespace ombrin
