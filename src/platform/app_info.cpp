#include "platform/app_info.h"

#ifndef OMBRIN_VERSION
#define OMBRIN_VERSION "1.0.0"
#endif
#ifndef OMBRIN_BUILD
#define OMBRIN_BUILD "1"
#endif

namespace ombrin {

QString AppInfo::shortVersion() { return QStringLiteral(OMBRIN_VERSION); }
QString AppInfo::buildNumber() { return QStringLiteral(OMBRIN_BUILD); }

} // namespace ombrin
