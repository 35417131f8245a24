// The security centre's routes: a changed or first password, bound contacts, two-step
// verification, the login devices and the request to close the account. Every route is the
// signed-in user's own; a credential works only for the user and the scene it was issued for.
#include "simulator/books/SimOrderBook.h"
#include "simulator/SimRouter.h"
#include "simulator/SimState.h"

#include <QJsonArray>

namespace {

SimRoute securityRoute(QStringList required, std::function<SimReply(SimCall&)> handler) {
    return {"POST", true, std::move(required), std::move(handler)};
}

QString ownValue(const SimCall& call, const QString& key) { return call.state.userRecord(*call.userId).value(key).toString(); }

SimReply verificationExpired() { return SimReply::fail(400, QStringLiteral("The verification has expired; please verify again")); }

// The credential of the scene when it was issued to this user; used up.
bool takeOwnCredential(SimCall& call, const QString& scene, const QString& method = {}) {
    const auto credential = call.state.loginBook().peekCredential(call.text(QStringLiteral("credentials")), scene);
    if (!credential || credential->account != *call.userId || (!method.isEmpty() && credential->method != method)) return false;
    call.state.loginBook().takeCredential(call.text(QStringLiteral("credentials")), scene);
    return true;
}

std::optional<SimReply> refusedPassword(const QString& password, const QString& repeated) {
    if (password != repeated) return SimReply::fail(400, QStringLiteral("The two passwords do not match"));
    if (!SimLoginBook::followsPasswordRules(password))
        return SimReply::fail(400, QStringLiteral("The password needs 6-18 characters with a letter and a digit"));
    return std::nullopt;
}

// A phone or e-mail bound with the code sent to it. The credential comes from the password check
// (or the first password); only an account with no contact at all binds without one.
SimReply bindContact(SimCall& call, const QString& channel) {
    const QString account = call.text(channel);
    if (account.isEmpty()) return SimReply::fail(400, QStringLiteral("Please enter the account"));
    const bool byMobile = channel == QLatin1String("mobile");
    const QString current = ownValue(call, channel);
    const bool noContact = ownValue(call, QStringLiteral("mobile")).isEmpty() && ownValue(call, QStringLiteral("email")).isEmpty();
    const QString scene = byMobile ? QStringLiteral("bind_mobile") : QStringLiteral("bind_email");
    const QString event = current.isEmpty() ? scene : (byMobile ? QStringLiteral("changemobile") : QStringLiteral("changeemail"));
    const QString credential = call.text(QStringLiteral("credentials"));
    if (credential.isEmpty() ? !noContact : !call.state.loginBook().peekCredential(credential, scene)) return verificationExpired();
    const auto holder = byMobile ? call.state.userIdForAccount({}, account) : call.state.userIdForAccount(account, {});
    if (holder && *holder != *call.userId) return SimReply::fail(400, QStringLiteral("This account is already registered"));
    const auto check = call.state.loginBook().checkCode(account, event, call.text(QStringLiteral("captcha")));
    if (check != SimLoginBook::CodeCheck::ok)
        return SimReply::fail(400, check == SimLoginBook::CodeCheck::missing ? QStringLiteral("Please request a new code")
                                                                             : QStringLiteral("Incorrect verification code"));
    if (!credential.isEmpty() && !takeOwnCredential(call, scene)) return verificationExpired();
    call.state.setUserValue(*call.userId, channel, account);
    return SimReply::ok(QJsonValue::Null);
}

} // namespace

void addSecurityRoutes(SimRouter& router, SimOrderBook& book) {
    // A changed password ends the user's sessions on every device.
    router.add(QStringLiteral("app.user/credentials_editpwd"),
               securityRoute({QStringLiteral("credentials"), QStringLiteral("password"), QStringLiteral("repassword")}, [](SimCall& call) {
                   const QString password = call.text(QStringLiteral("password"));
                   if (auto refused = refusedPassword(password, call.text(QStringLiteral("repassword")))) return *refused;
                   if (!takeOwnCredential(call, QStringLiteral("edit_pwd"))) return verificationExpired();
                   call.state.setPassword(*call.userId, password);
                   call.state.endSessions(*call.userId);
                   return SimReply::ok(QJsonValue::Null);
               }));
    // The first password of an account that has none; the user stays signed in.
    router.add(QStringLiteral("app.user/change_emptypwd"),
               securityRoute({QStringLiteral("password"), QStringLiteral("repassword")}, [](SimCall& call) {
                   if (ownValue(call, QStringLiteral("empty_password")) != QLatin1String("1"))
                       return SimReply::fail(400, QStringLiteral("This account already has a password"));
                   const QString password = call.text(QStringLiteral("password"));
                   if (auto refused = refusedPassword(password, call.text(QStringLiteral("repassword")))) return *refused;
                   call.state.setPassword(*call.userId, password);
                   call.state.setUserValue(*call.userId, QStringLiteral("empty_password"), QStringLiteral("0"));
                   return SimReply::ok(QJsonValue::Null);
               }));
    router.add(QStringLiteral("app.user/bind_mobile"),
               securityRoute({QStringLiteral("mobile"), QStringLiteral("captcha"), QStringLiteral("credentials")},
                        [](SimCall& call) { return bindContact(call, QStringLiteral("mobile")); }));
    router.add(QStringLiteral("app.user/bind_email"),
               securityRoute({QStringLiteral("email"), QStringLiteral("captcha"), QStringLiteral("credentials")},
                        [](SimCall& call) { return bindContact(call, QStringLiteral("email")); }));
    // "1" turns a bound channel on while the other is off; "0" turns it off with the credential of
    // the code sent to it.
    router.add(QStringLiteral("app.user/set_two_step_verify"),
               securityRoute({QStringLiteral("method"), QStringLiteral("type")}, [](SimCall& call) {
                   const QString method = call.text(QStringLiteral("method"));
                   if (method != QLatin1String("mobile") && method != QLatin1String("email"))
                       return SimReply::fail(400, QStringLiteral("Unknown method"));
                   const QString current = ownValue(call, QStringLiteral("two_step_verify"));
                   if (call.text(QStringLiteral("type")) == QLatin1String("1")) {
                       if (ownValue(call, method).isEmpty()) return SimReply::fail(400, QStringLiteral("Please bind it first"));
                       if (!current.isEmpty() && current != method)
                           return SimReply::fail(400, QStringLiteral("Please turn the other verification off first"));
                       call.state.setTwoStep(*call.userId, method);
                       return SimReply::ok(QJsonValue::Null);
                   }
                   if (!takeOwnCredential(call, QStringLiteral("close_two_step_verify"), method)) return verificationExpired();
                   if (current == method) call.state.setTwoStep(*call.userId, QString());
                   return SimReply::ok(QJsonValue::Null);
               }));
    router.add(QStringLiteral("app.member/add_login_device"), securityRoute({}, [](SimCall& call) {
                   QString country = call.text(QStringLiteral("code"));
                   for (const QJsonValue& c : call.state.countries())
                       if (c[QStringLiteral("countryCode")].toString() == country) country = c[QStringLiteral("countryName")].toString();
                   call.state.loginBook().addLoginDevice(*call.userId, {call.text(QStringLiteral("ip")), country,
                                                                        call.text(QStringLiteral("deviceName")),
                                                                        call.text(QStringLiteral("deviceType")),
                                                                        call.state.loginBook().now()});
                   return SimReply::ok(QJsonValue::Null);
               }));
    router.add(QStringLiteral("app.member/login_device"), securityRoute({}, [](SimCall& call) {
                   return SimReply::ok(call.state.loginBook().loginDevices(*call.userId));
               }));
    // Refused while the real account holds positions or pending orders.
    router.add(QStringLiteral("app.user/apply_shutdown"), securityRoute({QStringLiteral("reason")}, [&book](SimCall& call) {
                   if (!book.positions(*call.userId, QStringLiteral("0"), {}).isEmpty() ||
                       !book.pendingOrders(*call.userId, QStringLiteral("0"), {}).isEmpty())
                       return SimReply::fail(400, QStringLiteral("Please close your positions and pending orders first"));
                   call.state.setUserValue(*call.userId, QStringLiteral("status"), QStringLiteral("shutdown"));
                   return SimReply::ok(QJsonValue::Null);
               }));
}
