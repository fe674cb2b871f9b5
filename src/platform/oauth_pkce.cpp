/*
 * Builds the random texts, request bodies and callback readings of a browser sign-in, with no
 * state kept between calls. The verifier generator also serves for state values, and the challenge
 * is computed from the verifier text alone, so the caller has to keep that verifier for as long as
 * it must match the challenge. Form fields are encoded one value at a time, then joined into the
 * body. In the other direction, a callback address is split while still encoded and only then
 * decoded.
 */
#include "platform/oauth_pkce.h"

#include <QChar>
#include <QCryptographicHash>
#include <QRandomGenerator>

#include <algorithm>

namespace ombrin {

namespace {

// The terminating NUL is not a character to draw, hence 66. As 256 % 66 is 58, bytes 0 to 197 are
// accepted, exactly three for each character.
constexpr quint32 alphabetSize = sizeof(codeVerifierAlphabet) - 1;
// The largest multiple of the alphabet size that fits in one byte: bytes at or above it are
// rejected, so every index is equally likely.
constexpr quint32 acceptedBelow = 256 - 256 % alphabetSize;

// Decides by Unicode category, so "é" stays as it is while "-", ".", "_" and "~" are encoded, and
// a space becomes %20 rather than "+".
bool keptUnencoded(char32_t codePoint)
{
    switch (QChar::category(codePoint)) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Number_DecimalDigit:
    case QChar::Number_Letter:
    case QChar::Number_Other:
        return true;
    default:
        return false;
    }
}

// None when the text holds an unpaired surrogate (it has no UTF-8 form).
std::optional<QString> percentEncodeValue(const QString &value)
{
    QString out;
    out.reserve(value.size() * 3);
    const QChar *p = value.constData();
    const QChar *end = p + value.size();
    while (p < end) {
        char32_t codePoint = p->unicode();
        qsizetype units = 1;
        if (p->isHighSurrogate()) {
            // The end test comes first, so a high surrogate in last place never reads p[1].
            if (p + 1 == end || !p[1].isLowSurrogate())
                return std::nullopt;
            codePoint = QChar::surrogateToUcs4(p[0], p[1]);
            units = 2;
        } else if (p->isLowSurrogate()) {
            return std::nullopt;
        }
        if (keptUnencoded(codePoint)) {
            out.append(p, units);
        } else {
            // Both units of a pair are converted together, since neither half has UTF-8 of its
            // own. "€" gives the bytes E2 82 AC and so "%E2%82%AC".
            const QByteArray bytes = QString(p, units).toUtf8();
            for (const char byte : bytes) {
                out += QLatin1Char('%');
                // Without the cast a signed char above 0x7F would print as a negative number; the
                // padding turns a newline's "A" into "0A".
                out += QString::number(static_cast<uchar>(byte), 16).rightJustified(2, QLatin1Char('0')).toUpper();
            }
        }
        p += units;
    }
    return out;
}

} // namespace

QString makeCodeVerifier(qsizetype length)
{
    QString out;
    out.reserve(length);
    QRandomGenerator *source = QRandomGenerator::system();
    while (out.size() < length) {
        // One word supplies up to four candidate bytes; a rejected byte adds nothing, so the outer
        // loop draws again until the length is reached.
        const quint32 word = source->generate();
        for (int shift = 0; shift < 32 && out.size() < length; shift += 8) {
            const quint32 byte = (word >> shift) & 0xFF;
            if (byte < acceptedBelow)
                out += QLatin1Char(codeVerifierAlphabet[byte % alphabetSize]);
        }
    }
    return out;
}

QString codeChallenge(const QString &verifier)
{
    const QByteArray digest = QCryptographicHash::hash(verifier.toUtf8(), QCryptographicHash::Sha256);
    return QString::fromLatin1(digest.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QString makeOAuthState()
{
    return makeCodeVerifier(32);
}

QStringList formURLEncodedBody(const FormFields &fields)
{
    QStringList pairs;
    pairs.reserve(fields.size());
    for (const auto &[name, value] : fields)
        pairs << name + QLatin1Char('=') + percentEncodeValue(value).value_or(value);
    return pairs;
}

QByteArray formURLEncodedData(const FormFields &fields)
{
    return formURLEncodedBody(fields).join(QLatin1Char('&')).toUtf8();
}

QString reversedClientIdScheme(const QString &clientId)
{
    QStringList labels = clientId.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    std::reverse(labels.begin(), labels.end());
    return labels.join(QLatin1Char('.'));
}

std::optional<QString> firstQueryValue(const QUrl &url, const QString &name)
{
    if (!url.hasQuery())
        return std::nullopt;
    const QString query = url.query(QUrl::FullyEncoded);
    // Splitting before decoding keeps a "%26" or "%3D" inside a value from being taken for a
    // separator.
    for (const QStringView item : QStringView(query).split(QLatin1Char('&'))) {
        const qsizetype eq = item.indexOf(QLatin1Char('='));
        const QStringView itemName = eq < 0 ? item : item.left(eq);
        if (QUrl::fromPercentEncoding(itemName.toUtf8()) != name)
            continue;
        if (eq < 0)
            return std::nullopt;
        return QUrl::fromPercentEncoding(item.mid(eq + 1).toUtf8());
    }
    return std::nullopt;
}

QString redactedAddress(const QUrl &url)
{
    // A user name and password in the address are dropped as well.
    return url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo).toString();
}

} // namespace ombrin
