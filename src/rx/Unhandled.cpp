/*
 * Writes unhandled stream errors to Qt's warning log, without quotation marks.
 */
#include "rx/Unhandled.h"
#include "rx/Error.h"

#include <QDebug>

namespace rx::detail {

void reportUnhandledError(const Error& error) {
    qWarning().noquote() << "rx: unhandled stream error:" << error.description();
}

} // namespace rx::detail
