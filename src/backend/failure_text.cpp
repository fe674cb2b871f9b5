/*
 * Rethrows the stored exception so that its type picks the handler; ClientError must be caught
 * before std::exception, its base, or what() would replace description().
 */
#include "backend/failure_text.h"

#include "backend/client_error.h"
#include "store/decoding_error.h"

namespace ombrin {

QString failureText(const std::exception_ptr &error, const QString &fallback)
{
    try {
        std::rethrow_exception(error);
    } catch (const ClientError &e) {
        return e.description();
    } catch (const DecodingError &e) {
        return e.description();
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return fallback;
    }
}

} // namespace ombrin
