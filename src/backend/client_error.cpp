/*
 * Builds the client's exceptions, keeping each description twice: as UTF-8 inside
 * std::runtime_error for what(), and as the original QString that description() returns without
 * conversion.
 */
#include "backend/client_error.h"

namespace ombrin {

ClientError::ClientError(const QString &description)
    : std::runtime_error(description.toStdString())
    , m_description(description)
{
}

TransportError::TransportError(QNetworkReply::NetworkError code, const QString &description)
    : ClientError(description)
    , m_code(code)
{
}

TransportError TransportError::cancelled()
{
    return TransportError(QNetworkReply::OperationCanceledError, QStringLiteral(QT_TRID_NOOP("The request was cancelled.")));
}

} // namespace ombrin
