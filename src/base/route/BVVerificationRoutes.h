#pragma once

#include <QString>

class QObject;

// Where the identity check continues. Two values lead there and map differently: the status an
// identity gate hands on ("3": the identity form is next, anything else: the status page) and the
// user record's `isRealName` ("0": the check is under review, so the status page; anything else:
// the identity form).
namespace BVVerificationRoutes {

inline const QString identityForm = QStringLiteral("bv://account/user/real/name/verifi");
inline const QString statusPage = QStringLiteral("bv://account/verification/status");

QString routeForStatus(const QString& status);
QString routeForRealName(const QString& isRealName);
// Opens the route on the navigation stack of `context` (a navigation controller or a screen).
void openForStatus(QObject* context, const QString& status);
void openForRealName(QObject* context, const QString& isRealName);

} // namespace BVVerificationRoutes
