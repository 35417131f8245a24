#pragma once

#include "foundation/models/account/BVLoginInfoModel.h"

#include <QString>

// What the registration screen hands to its code step.
struct RegisterCodeHandOver {
    BVLoginType loginType = BVLoginType::email;
    QString countryCode;  // the dialling code as the country record holds it
    QString account;      // as typed
    QString inviteCode;
};
