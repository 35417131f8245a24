#pragma once

#include <QString>

namespace sys { class JSON; }

// The wallet or bank a withdrawal went to. Every field is text; anything missing or not a scalar
// reads as "".
struct BVWithdrawalRecordWalletContent {
    QString subbranch;
    QString bank;
    QString no;
    QString network;
    QString address;

    BVWithdrawalRecordWalletContent() = default;
    explicit BVWithdrawalRecordWalletContent(const sys::JSON& json);
    bool operator==(const BVWithdrawalRecordWalletContent&) const = default;
};
