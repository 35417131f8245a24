/*
 * Picks one of two routes by exact text match and opens it. An empty or unknown status leads to
 * the status page, but an empty or unknown isRealName leads to the identity form.
 */
#include "base/route/BVVerificationRoutes.h"

#include "foundation/routing/BVURLNavigator.h"

namespace BVVerificationRoutes {

QString routeForStatus(const QString& status) { return status == QLatin1String("3") ? identityForm : statusPage; }

QString routeForRealName(const QString& isRealName) { return isRealName == QLatin1String("0") ? statusPage : identityForm; }

void openForStatus(QObject* context, const QString& status) { appNavigator().open(routeForStatus(status), context); }

void openForRealName(QObject* context, const QString& isRealName) { appNavigator().open(routeForRealName(isRealName), context); }

} // namespace BVVerificationRoutes
