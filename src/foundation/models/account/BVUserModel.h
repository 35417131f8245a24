#pragma once

#include <QImage>
#include <QString>
#include <memory>
#include <optional>

namespace sys { class JSON; }
struct BVBillInfo;

// The logged-in user. Screens change a copy and publish it through the app-wide store.
struct BVUserModel {
    QString id;
    QString userId;
    QString groupId;
    QString groupName;
    QString isRealName;
    QString familyName;
    QString lastName;
    QString avatar;
    QString nickname;
    QString token;
    QString username;
    QString email;
    QString mobile;
    QString recom;
    QString recomUrl;
    QString gender;
    QString idType;
    QString country;
    QString currentAddress;
    QString currency;
    QString expireTime;
    QString msgNums;
    QString score;
    QString createTime;
    QString expiresIn;
    QString demoMode;
    QString coupons = QStringLiteral("0");
    QString hasLatest = QStringLiteral("0");
    QString authSee;
    QString twoStepVerify;
    QString status;
    std::optional<QImage> avatarImage;  // a newly picked avatar, in memory only
    QString emptyPassword;
    QString passwordUpdatetime;
    QString defaultWalletId;
    bool demoOpen = false;
    QString demoExpireTime;

    BVUserModel() = default;
    explicit BVUserModel(const sys::JSON& json);

    // The money summary the user's record came with (empty when it had none). Nothing changes it
    // after decoding, so copies of the record share it.
    const BVBillInfo& billInfo() const;

private:
    std::shared_ptr<const BVBillInfo> m_billInfo;
};
