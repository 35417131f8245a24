/*
 * Keeps one current amount and recomputes from it what depends on it. transform subscribes each
 * input to a handler that reads or writes the shared Private state, and the outputs are the relays
 * of that state as drivers. The typed text, a tapped preset and a voucher's minimum all pass
 * through setCurrent, so the highlighted preset, the payment and the voucher check follow the same
 * amount.
 */
#include "account/deposit/BVDepositPanelViewModel.h"

#include "base/model/BVBaseViewModelPrivate.h"
#include "account/deposit/BVDepositRules.h"
#include "foundation/formatting/NumberText.h"
#include "rx/Rx.h"

namespace {

// Text that does not read as a number counts as 0, so an empty amount can still be compared with a
// voucher's minimum.
double panelAmount(const QString& text) { return parsedDouble(text).value_or(0); }

} // namespace

struct BVDepositPanelViewModel::Private : BVBaseViewModel::Private {
    QString current;
    // While unset, showIndex and showPayment publish nothing and their relays keep the last value.
    std::optional<BVDepositModel> presets;
    std::optional<BVDepositWayModel> way;
    std::optional<QList<BVDepositCouponsItemModel>> vouchers;
    std::optional<BVDepositCouponsItemModel> chosen;
    rx::BehaviorRelay<int> selectIndex{BVDepositRules::noPreset};
    rx::BehaviorRelay<QString> selectMoney{QString()};
    rx::BehaviorRelay<QString> realMoney{QString()};
    rx::PublishRelay<bool> below;
    // A publish relay does not replay, unlike the behavior relays here, so a later subscriber does
    // not receive an earlier request to open the chooser.
    rx::PublishRelay<VoucherChoice> pushCoupon;
    rx::BehaviorRelay<QString> couponMoney{QString()};
    rx::BehaviorRelay<int> couponCount{0};
    rx::BehaviorRelay<bool> coupenEnable{false};
    rx::BehaviorRelay<QString> depositAmount{QString()};

    void showIndex() {
        if (presets) selectIndex.accept(BVDepositRules::matchingPresetIndex(current, presets->list));
    }
    void showPayment() {
        if (way) realMoney.accept(BVDepositRules::payAmountText(current, *way));
    }
    void showVoucherMet() { coupenEnable.accept(voucherMinimumMet(chosen, current)); }
    // The current amount changed: everything computed from it follows.
    void setCurrent(const QString& amount) {
        current = amount;
        showIndex();
        showPayment();
        showVoucherMet();
    }
};

BVDepositPanelViewModel::Private* BVDepositPanelViewModel::d_func() const { return static_cast<Private*>(viewModelPrivate()); }

BVDepositPanelViewModel::BVDepositPanelViewModel() : BVBaseViewModel(std::make_shared<Private>()) {}

// Replacing the bag drops the subscriptions made in transform, whose handlers hold shared
// references to the private state.
BVDepositPanelViewModel::~BVDepositPanelViewModel() { setDisposeBag(rx::DisposeBag()); }


bool BVDepositPanelViewModel::hidesMinimumTip(const QString& typed) {
    if (typed.isEmpty()) return true;
    const std::optional<double> value = parsedDouble(typed);
    // Text that is not a number gives false, as "9.99" does, so the tip shows; "10" gives true.
    return value && *value >= BVDepositRules::minimumDeposit;
}

bool BVDepositPanelViewModel::voucherMinimumMet(const std::optional<BVDepositCouponsItemModel>& voucher, const QString& amount) {
    return !voucher || panelAmount(voucher->minAmount) <= panelAmount(amount);
}

// Subscriptions are added to the same state on every call, so a second call with the same input
// would handle its events twice.
BVDepositPanelViewModel::DepositPanelOutput BVDepositPanelViewModel::transform(const DepositPanelInput& input) {
    const std::shared_ptr<Private> p = sharedD<Private>();
    rx::DisposeBag& bag = disposeBag();
    // Stored without publishing; the highlighted index is worked out again at the next change of
    // amount.
    bag.insert(input.model.subscribe([p](const BVDepositModel& presets) { p->presets = presets; }));
    bag.insert(input.wayModel.subscribe([p](const BVDepositWayModel& way) {
        p->way = way;
        p->showPayment();
    }));
    bag.insert(input.amount.subscribe([p](const QString& typed) {
        p->setCurrent(typed);
        p->depositAmount.accept(typed);
        p->below.accept(hidesMinimumTip(typed));
    }));
    bag.insert(input.itemSelect.subscribe([p](const BVDepositItemModel& preset) {
        p->setCurrent(preset.money);
        p->selectMoney.accept(preset.money);
        p->depositAmount.accept(preset.money);
    }));
    bag.insert(input.couponModel.subscribe([p](const QList<BVDepositCouponsItemModel>& vouchers) {
        p->vouchers = vouchers;
        p->couponCount.accept(int(vouchers.size()));
    }));
    // A chosen voucher whose minimum is not below the amount raises the amount to it.
    bag.insert(input.couponSelectModel.subscribe([p](const std::optional<BVDepositCouponsItemModel>& voucher) {
        // Stored first, because both paths below run showVoucherMet, which reads it.
        p->chosen = voucher;
        p->couponMoney.accept(voucher ? voucher->money : QString());
        // With "20" entered and a minimum of "50", 50 < 20 fails and the amount becomes "50"; with
        // "80" entered it stays. An equal minimum also takes this path, so the field receives the
        // voucher's own text.
        if (voucher && !(panelAmount(voucher->minAmount) < panelAmount(p->current))) {
            p->setCurrent(voucher->minAmount);
            p->selectMoney.accept(voucher->minAmount);
            p->depositAmount.accept(voucher->minAmount);
            // setCurrent has already refreshed the voucher check.
            return;
        }
        p->showVoucherMet();
    }));
    bag.insert(input.couponTrigger.subscribe([p](const rx::Unit&) {
        // Ignored until a voucher list has arrived; an empty list still opens the chooser.
        if (p->vouchers) p->pushCoupon.accept({*p->vouchers, p->chosen});
    }));
    // coupenEnable starts as false, so it is computed once here; with no voucher chosen it becomes
    // true.
    p->showVoucherMet();
    return {p->selectIndex.asDriver(), p->selectMoney.asDriver(), p->realMoney.asDriver(),  p->below.asDriver(),
            p->pushCoupon.asDriver(),  p->couponMoney.asDriver(), p->couponCount.asDriver(), p->coupenEnable.asDriver(),
            p->depositAmount.asDriver()};
}
