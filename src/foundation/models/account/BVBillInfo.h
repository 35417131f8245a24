#pragma once

#include <QString>

namespace sys { class JSON; }

// Money summary of the user's real and demo accounts. Every field is text as the server sent it
// ("" when it sent none); users convert when they compute.
struct BVBillInfo {
    QString userId;
    QString amount;        // real account balance
    QString rebates;
    QString withdrawals;
    QString deposits;
    QString overnightFees;    // overnight fees
    QString recAmount;
    QString demoOpenPositions;   // open positions of the demo account
    QString lockAmount;    // margin held on the real account
    QString mAmount;       // demo account balance
    QString tradeCharge;
    QString tradeNums;
    QString lockRecAmount;
    QString lockMAmount;   // margin held on the demo account
    QString netMAmount;
    QString ykPrice;       // profit and loss
    QString netAmount;
    QString openPositions;       // open positions
    QString profitsAndLosses;      // profits and losses

    BVBillInfo() = default;
    explicit BVBillInfo(const sys::JSON& json);

    friend bool operator==(const BVBillInfo&, const BVBillInfo&) = default;
};
