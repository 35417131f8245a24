#include "sys/AppInfo.h"

#include <QCoreApplication>

namespace sys {

QString AppInfo::shortVersion() { return QCoreApplication::applicationVersion(); }

} // namespace sys
