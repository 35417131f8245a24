#pragma once

#include <QString>

namespace sys {
class JSON;
}

// The server's deposit and withdrawal switches; "0" means switched off.
struct BVWithdrawConfigModel {
    QString systemOpenWithdraw;
    QString systemOpenDeposit;

    BVWithdrawConfigModel() = default;
    explicit BVWithdrawConfigModel(const sys::JSON& json);

    // True when either switch is exactly "0".
    bool isAnyClosed() const {
        return systemOpenWithdraw == QLatin1String("0") || systemOpenDeposit == QLatin1String("0");
    }
};
