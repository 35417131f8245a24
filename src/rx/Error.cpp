/*
 * Formats a failure for reading, for example "http(404): Not Found".
 */
#include "rx/Error.h"

namespace rx {

QString Error::description() const {
    return QStringLiteral("%1(%2): %3").arg(domain).arg(code).arg(message);
}

} // namespace rx
