#include "foundation/stores/BVFundsStore.h"

#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/models/account/BVBillInfo.h"
#include "foundation/models/trade/BVPSPositionModel.h"
#include "foundation/models/trade/BVQuotePrice.h"
#include "foundation/rules/FundsComputation.h"
#include "foundation/stores/BVAccountStore.h"
#include "foundation/stores/BVPositionsStore.h"
#include "rx/Rx.h"

#include <mutex>

struct BVFundsStore::Private {
    explicit Private(Services services)
        : bgScheduler(std::move(services.backgroundScheduler)), demoAccount(services.account->demoAccount()),
          positions(*services.positions), positionList(positions.positionList()) {}

    void recomputeFromChanges();
    void publishQuotePanel(const BVQuotePrice& quote, const std::optional<BVBillInfo>& bill,
                           const QList<BVPSPositionModel>& groups, const QString& account);

    rx::SchedulerPtr bgScheduler;
    rx::BehaviorRelay<QString> demoAccount;  // the account store's relay
    BVPositionsStore& positions;
    rx::BehaviorRelay<QList<BVPSPositionModel>> positionList;  // the positions store's relay
    rx::BehaviorRelay<std::optional<BVBillInfo>> userBillInfo{std::nullopt};
    rx::BehaviorRelay<std::optional<FundsPanelModel>> fundsPanel{std::nullopt};
    rx::BehaviorRelay<int> fundsPanelSelectIndex{0};

    mutable std::mutex lock;  // guards the field below
    std::optional<BVBillInfo> lastBill;

    rx::DisposeBag disposeBag;
};

BVFundsStore::BVFundsStore(Services services) : d(std::make_unique<Private>(std::move(services))) {
    Private* p = d.get();
    p->fundsPanelSelectIndex.accept(int(BVUserDefaults::integer(BVUserDefaultsKey::fundingPanel)));

    // Change-driven panel: the last money summary seen stays in use while the relay holds none.
    // The positions store subscribed to positionList first, so the panel sees the new list's sums.
    p->userBillInfo.asObservable()
        .subscribe([p](const std::optional<BVBillInfo>& bill) {
            if (bill) {
                std::lock_guard lock(p->lock);
                p->lastBill = bill;
            }
            p->recomputeFromChanges();
        })
        .disposed(p->disposeBag);
    p->positionList.asObservable().skip(1).subscribe([p](const auto&) { p->recomputeFromChanges(); }).disposed(p->disposeBag);
    p->demoAccount.asObservable().skip(1).subscribe([p](const auto&) { p->recomputeFromChanges(); }).disposed(p->disposeBag);

    // Quote-driven panel: paired with the state at the quote's arrival, computed off the main
    // thread in quote order.
    p->positions.quoteInput().asObservable()
        .map([p](const BVQuotePrice& quote) {
            std::optional<BVBillInfo> bill;
            {
                std::lock_guard lock(p->lock);
                bill = p->lastBill;
            }
            return std::make_tuple(quote, bill, p->positionList.value(), p->demoAccount.value());
        })
        .filter([](const auto& paired) { return std::get<1>(paired).has_value(); })
        .observeOn(p->bgScheduler)
        .subscribe([p](const auto& paired) {
            const auto& [quote, bill, groups, account] = paired;
            p->publishQuotePanel(quote, bill, groups, account);
        })
        .disposed(p->disposeBag);
}

BVFundsStore::~BVFundsStore() { d->disposeBag.dispose(); }

void BVFundsStore::Private::recomputeFromChanges() {
    std::optional<BVBillInfo> bill;
    {
        std::lock_guard guard(lock);
        bill = lastBill;
    }
    if (!bill) return;
    fundsPanel.accept(computeFundsPanel(*bill, demoAccount.value(), positions.tempProfitLoss()));
}

void BVFundsStore::Private::publishQuotePanel(const BVQuotePrice& quote, const std::optional<BVBillInfo>& bill,
                                              const QList<BVPSPositionModel>& groups, const QString& account) {
    const QList<double> sums = positions.applyQuoteToProfit(groups, quote);
    fundsPanel.accept(computeFundsPanel(*bill, account, sums));
}

const rx::BehaviorRelay<std::optional<BVBillInfo>>& BVFundsStore::userBillInfo() const { return d->userBillInfo; }
const rx::BehaviorRelay<std::optional<FundsPanelModel>>& BVFundsStore::fundsPanel() const { return d->fundsPanel; }
const rx::BehaviorRelay<int>& BVFundsStore::fundsPanelSelectIndex() const { return d->fundsPanelSelectIndex; }
rx::Driver<FundsPanelModel> BVFundsStore::fundsPanelDriver() const { return rx::Driver<FundsPanelModel>::empty(); }

void BVFundsStore::forgetLastBill() {
    std::lock_guard lock(d->lock);
    d->lastBill.reset();
}
