// The session check and the user's own record (sign-in is in SimLoginRoutes.cpp).
#include "simulator/SimRouter.h"
#include "simulator/SimState.h"

void addAccountRoutes(SimRouter& router) {
    // The session check never answers 401: the app decides by the status ("1" valid, "0" not).
    router.add(QStringLiteral("app.index/check_login"), {"POST", false, {}, [](SimCall& call) {
                   const bool valid = call.userId.has_value();
                   return SimReply::ok(QJsonObject{
                       {QStringLiteral("status"), valid ? QStringLiteral("1") : QStringLiteral("0")},
                       {QStringLiteral("title"), valid ? QString() : QStringLiteral("Your session has expired")},
                   });
               }});
    router.add(QStringLiteral("app.user/userinfo"), {"GET", true, {}, [](SimCall& call) {
                   QJsonObject user = call.state.userRecord(*call.userId);
                   user.insert(QStringLiteral("token"), call.token);
                   // The money and the unread messages as they stand now, not the seed's.
                   if (call.state.billOf) user.insert(QStringLiteral("billInfo"), call.state.billOf(*call.userId));
                   if (call.state.unreadOf) user.insert(QStringLiteral("msg_nums"), QString::number(call.state.unreadOf(*call.userId)));
                   return SimReply::ok(user);
               }});
    // Withdraws a pending request to close the account ("status" "shutdown"); with none pending
    // there is nothing to cancel.
    router.add(QStringLiteral("app.user/cancel_shutdown"), {"POST", true, {}, [](SimCall& call) {
                   if (call.state.userRecord(*call.userId).value(QStringLiteral("status")).toString() != QLatin1String("shutdown"))
                       return SimReply::fail(409, QStringLiteral("No request to close the account is pending"));
                   call.state.setUserValue(*call.userId, QStringLiteral("status"), QStringLiteral("1"));
                   return SimReply::ok(QJsonValue::Null);
               }});
    router.add(QStringLiteral("app.user/logout"), {"GET", true, {}, [](SimCall& call) {
                   call.state.logout(call.token);
                   return SimReply::ok(QJsonValue::Null);
               }});
}
