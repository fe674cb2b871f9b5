#pragma once

#include <QString>

#include <exception>

namespace ombrin {

// The readable description of a caught failure: the client's own errors and decoding errors by
// their description, other exceptions by what(), anything else as the fallback.
QString failureText(const std::exception_ptr &error, const QString &fallback);

} // namespace ombrin
