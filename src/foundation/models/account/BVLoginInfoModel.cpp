/*
 * Turns the answer of a login request into a record, and maps the account kind between its wire
 * text and the enum.
 */
#include "foundation/models/account/BVLoginInfoModel.h"

#include "sys/JSON.h"

std::optional<BVLoginType> loginTypeFromRaw(const QString& raw) {
    if (raw == QLatin1String("email")) return BVLoginType::email;
    if (raw == QLatin1String("mobile")) return BVLoginType::mobile;
    // The missing value leaves the fallback to the caller. The login record below picks email, so
    // a two_step_verify of "" or "Mobile" ends up as email.
    return std::nullopt;
}

QString loginTypeRaw(BVLoginType type) {
    // Anything but mobile gives "email", so a kind added to the enum needs its own case here.
    return type == BVLoginType::mobile ? QStringLiteral("mobile") : QStringLiteral("email");
}

// Texts, numbers and Booleans read as text; null, arrays and objects as "".
BVLoginInfoModel::BVLoginInfoModel(const sys::JSON& json)
    : token(json["token"].stringValue()), credentials(json["credentials"].stringValue()),
      expireTime(json["expiretime"].stringValue()),
      twoStepVerify(loginTypeFromRaw(json["two_step_verify"].stringValue()).value_or(BVLoginType::email)),
      account(json["account"].stringValue()), isNewUser(json["is_new_user"].stringValue() == QLatin1String("1")) {}
