#pragma once

#include <QString>
#include <optional>

namespace sys { class JSON; }

// The kind of account a login, registration or recovery works with: codes go by e-mail or SMS.
enum class BVLoginType { email, mobile };

// "email" or "mobile"; no value for any other text (the comparison is exact).
std::optional<BVLoginType> loginTypeFromRaw(const QString& raw);
QString loginTypeRaw(BVLoginType type);

// The answer of every login request. An empty `token` means a second step with a code must follow
// (`credentials` goes back with that code).
struct BVLoginInfoModel {
    QString token;
    QString credentials;
    QString expireTime;
    BVLoginType twoStepVerify = BVLoginType::email;
    QString account;
    bool isNewUser = false;

    BVLoginInfoModel() = default;
    explicit BVLoginInfoModel(const sys::JSON& json);
};
