// Sign-in, the session check and the user's own record.
#include "SimRouter.h"
#include "SimState.h"

#include <QDateTime>

void addAccountRoutes(SimRouter& router) {
    // The session check never answers 401: the app decides by the status ("1" valid, "0" not).
    router.add(QStringLiteral("app.index/check_login"), {"POST", false, {}, [](SimCall& call) {
                   const bool valid = call.userId.has_value();
                   return SimReply::ok(QJsonObject{
                       {QStringLiteral("status"), valid ? QStringLiteral("1") : QStringLiteral("0")},
                       {QStringLiteral("title"), valid ? QString() : QStringLiteral("Your session has expired")},
                   });
               }});
    router.add(QStringLiteral("app.user/two_step_login"),
               {"POST", false, {QStringLiteral("mobile"), QStringLiteral("email"), QStringLiteral("password"),
                                QStringLiteral("device_uuid")},
                [](SimCall& call) {
                    const QString email = call.text(QStringLiteral("email"));
                    const QString mobile = call.text(QStringLiteral("mobile"));
                    const auto token = call.state.login(email, mobile, call.text(QStringLiteral("password")));
                    if (!token) return SimReply::fail(400, QStringLiteral("Incorrect account or password"));
                    call.state.signedInOn(*token, call.text(QStringLiteral("device_uuid")));
                    return SimReply::ok(QJsonObject{
                        {QStringLiteral("token"), *token},
                        {QStringLiteral("credentials"), QString()},
                        {QStringLiteral("expiretime"), QString::number(QDateTime::currentSecsSinceEpoch() + 30 * 86400)},
                        {QStringLiteral("account"), email.isEmpty() ? mobile : email},
                        {QStringLiteral("two_step_verify"), QString()},
                        {QStringLiteral("is_new_user"), QStringLiteral("0")},
                    });
                }});
    router.add(QStringLiteral("app.user/userinfo"), {"GET", true, {}, [](SimCall& call) {
                   QJsonObject user = call.state.userRecord(*call.userId);
                   user.insert(QStringLiteral("token"), call.token);
                   return SimReply::ok(user);
               }});
    router.add(QStringLiteral("app.user/getUserBill"), {"GET", true, {}, [](SimCall& call) {
                   return SimReply::ok(call.state.userRecord(*call.userId).value(QStringLiteral("billInfo")));
               }});
    router.add(QStringLiteral("app.user/logout"), {"GET", true, {}, [](SimCall& call) {
                   call.state.logout(call.token);
                   return SimReply::ok(QJsonValue::Null);
               }});
}
