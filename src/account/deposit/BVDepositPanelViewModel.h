#pragma once

#include "account/checkout/BVCheckoutModels.h"
#include "base/model/BVBaseViewModel.h"
#include "foundation/models/account/BVDepositCouponsItemModel.h"
#include "foundation/models/account/BVDepositModel.h"
#include "rx/Rx.h"

#include <QList>
#include <QString>
#include <memory>
#include <optional>
#include <utility>

// The rules of the deposit amount card: one current amount from the typed text, a tapped preset
// and a chosen voucher's minimum; the preset it equals, the payment in the method's currency, the
// minimum tip, whether the chosen voucher's minimum is met, and when the voucher chooser opens.
class BVDepositPanelViewModel : public BVBaseViewModel {
public:
    using VoucherChoice = std::pair<QList<BVDepositCouponsItemModel>, std::optional<BVDepositCouponsItemModel>>;
    struct DepositPanelInput {
        rx::Observable<QString> amount;  // the typed text after the amount rule
        rx::Observable<BVDepositModel> model;
        rx::Observable<BVDepositWayModel> wayModel;
        rx::Observable<BVDepositItemModel> itemSelect;
        rx::Observable<rx::Unit> couponTrigger;
        rx::Observable<QList<BVDepositCouponsItemModel>> couponModel;
        rx::Observable<std::optional<BVDepositCouponsItemModel>> couponSelectModel;
    };
    struct DepositPanelOutput {
        rx::Driver<int> selectIndex;          // the preset equal to the amount; 100 for none
        rx::Driver<QString> selectMoney;      // the text the field takes (a preset or a voucher's minimum)
        rx::Driver<QString> realMoney;        // the payment with the method's currency symbol
        rx::Driver<bool> below;               // true hides the minimum tip; typed text only
        rx::Driver<VoucherChoice> pushCoupon; // open the chooser with these
        rx::Driver<QString> couponMoney;      // the chosen voucher's money, "" for none
        rx::Driver<int> couponCount;
        rx::Driver<bool> coupenEnable;        // the chosen voucher's minimum is met (true for none)
        rx::Driver<QString> depositAmount;    // the amount the page uses
    };

    BVDepositPanelViewModel();
    ~BVDepositPanelViewModel() override;

    DepositPanelOutput transform(const DepositPanelInput& input);

    // The minimum test of a typed text: empty, or at least 10.
    static bool hidesMinimumTip(const QString& typed);
    // Whether `voucher` (none: met) has its minimum met by `amount`; unreadable counts as 0.
    static bool voucherMinimumMet(const std::optional<BVDepositCouponsItemModel>& voucher, const QString& amount);

private:
    struct Private;
    Private* d_func() const;
};
