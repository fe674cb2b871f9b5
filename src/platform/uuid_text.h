#pragma once

#include <QByteArrayView>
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
// The same from UTF-8 bytes (as a database column holds them), without making a QString first.
std::optional<QUuid> parseUuidText(QByteArrayView utf8);

} // namespace ombrin
