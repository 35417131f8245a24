#pragma once

#include "account/funds/BVMoneyLogModel.h"
#include "account/funds/BVWithdrawalRecordWalletContent.h"

#include <QString>
#include <optional>

namespace sys { class JSON; }

// The order behind a funds change: a trade, a deposit or a withdrawal. Every field is the server's
// text ("" when missing); the wallet details are always present (five empty texts at worst).
struct BVFundsOrderModel {
    QString id;
    QString futureName;
    QString userid;
    QString ordersn;
    QString status;
    QString paytype;
    QString price;
    QString payprice;
    QString currencySymbol;
    QString paytime;
    QString createtime;
    QString statusText;
    QString paytypeText;
    QString bankName;
    QString walletTypeFlag;
    QString bankzh;
    QString walletType;
    QString walletTypeName;
    BVWithdrawalRecordWalletContent walletContent;

    BVFundsOrderModel() = default;
    explicit BVFundsOrderModel(const sys::JSON& json);
};

// The coupon behind a bonus.
struct BVFundsCoupon {
    QString id;
    QString name;
    QString price;

    BVFundsCoupon() = default;
    explicit BVFundsCoupon(const sys::JSON& json);
};

// One movement of money on the account. Amounts and times stay the server's texts and are parsed
// where they are shown; decoding never fails. `order` and `coupon` are there only when the server
// sent an object under their keys.
struct BVFundsDetailModel : BVMoneyLogModel {
    QString markType;  // "1" to "7": voucher, margin and fee, P&L, deposit, bonus, commission, withdrawal
    QString moneyType;
    QString source;
    QString usage;
    QString relatedId;
    std::optional<BVFundsOrderModel> order;
    std::optional<BVFundsCoupon> coupon;

    BVFundsDetailModel() = default;
    explicit BVFundsDetailModel(const sys::JSON& json);
};
