#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>
#include <utility>

namespace ombrin {

// Helpers of an OAuth 2.0 authorisation-code flow with PKCE (RFC 7636, S256) for an installed
// application. Shared by every browser consent of the program (calendar access, Google sign-in).

using FormFields = QList<std::pair<QString, QString>>;

// The 66 unreserved URL characters a verifier is drawn from.
inline constexpr char codeVerifierAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";

// A text of `length` characters, each drawn independently and uniformly from codeVerifierAlphabet
// with the system's secure random source (rejection sampling, so no character is favoured).
QString makeCodeVerifier(qsizetype length);

// The S256 challenge of a verifier: SHA-256 of its UTF-8 bytes in base64url without padding
// (43 characters).
QString codeChallenge(const QString &verifier);

// A random `state` value for one consent (32 verifier characters, about 190 bits).
QString makeOAuthState();

// "name=value" texts of a form body, in the fields' order. Names are written unchanged; values keep
// only Unicode letters, marks and numbers, everything else becomes %XX per UTF-8 byte.
QStringList formURLEncodedBody(const FormFields &fields);
// The pairs joined with "&" as UTF-8: the request body itself.
QByteArray formURLEncodedData(const FormFields &fields);

// The client identifier's dot-separated labels in reverse order (empty labels dropped), joined with
// dots: the callback scheme of an installed-application client ("com.example.app" for
// "app.example.com").
QString reversedClientIdScheme(const QString &clientId);

// The value of the first query item named `name` in a callback address; none when no item has that
// name or the first one has no "=" (an empty value after "=" is a value). Percent-decoded.
std::optional<QString> firstQueryValue(const QUrl &url, const QString &name);

// The address without its query and fragment, for log lines: consent and callback addresses carry
// codes, challenges and states that must never be written out.
QString redactedAddress(const QUrl &url);

} // namespace ombrin
