/*
 * Converts UUIDs to and from hyphenated text. Both parse overloads hand a size and a character
 * getter to one template, so UTF-16 and UTF-8 input obey the same rules.
 */
#include "platform/uuid_text.h"

namespace ombrin {

QString uuidText(const QUuid &id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

namespace {

int hexValue(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

// One pass over the 36 characters into the 16 bytes; every group has an even number of digits.
template<typename Char>
std::optional<QUuid> parseHyphenated(qsizetype size, Char &&at)
{
    if (size != 36)
        return std::nullopt;
    uchar bytes[16];
    int n = 0;
    for (qsizetype i = 0; i < 36;) {
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (at(i) != u'-')
                return std::nullopt;
            ++i;
            continue;
        }
        // A pair never straddles a hyphen or runs past index 35, because the groups start at 0, 9,
        // 14, 19 and 24 and have even lengths. '7' and 'f' give 7 << 4 | 15 = 127.
        const int high = hexValue(at(i)), low = hexValue(at(i + 1));
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes[n++] = uchar(high << 4 | low);
        i += 2;
    }
    return QUuid::fromRfc4122(QByteArrayView(bytes, 16));
}

} // namespace

std::optional<QUuid> parseUuidText(QStringView text)
{
    return parseHyphenated(text.size(), [text](qsizetype i) { return text[i].unicode(); });
}

std::optional<QUuid> parseUuidText(QByteArrayView utf8)
{
    // Going through uchar stops a byte above 127 from being sign-extended: 0xC3 becomes 0x00C3,
    // which hexValue() rejects.
    return parseHyphenated(utf8.size(), [utf8](qsizetype i) { return char16_t(uchar(utf8[i])); });
}

} // namespace ombrin
