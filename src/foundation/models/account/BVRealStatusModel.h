#pragma once

#include <QString>

namespace sys { class JSON; }

// The user's identity-check case as the server keeps it: the data last submitted and the review
// state. `status` uses the codes of the user record's `isRealName`: "0" in review, "1" verified,
// "2" rejected, "3" nothing submitted; any other text is not a known state.
struct BVRealStatusModel {
    QString country;
    QString countryCode;
    QString currentAddress;
    QString currentAddressCode;
    QString birthday;
    QString cardType;
    QString realname;
    QString familyName;
    QString idcard;
    QString validTime;
    QString gender;
    QString status;
    QString statusText;
    QString statusMemo;

    BVRealStatusModel() = default;
    explicit BVRealStatusModel(const sys::JSON& json);
};
