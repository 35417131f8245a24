#include "positions/closing/BVCloseGroupAlertViewModel.h"

#include "foundation/PositionProfit.h"
#include "foundation/TextHelpers.h"
#include "network/BVAPI.h"
#include "positions/closing/BVCloseChain.h"
#include "positions/results/BVCloseSuccessManage.h"
#include "rx/Rx.h"
#include "socket/BVMarketSocketModel.h"
#include "socket/BVMarketSocketStateModel.h"
#include "socket/BVQuoteFeed.h"

double groupCloseProfit(const BVPSPositionModel& group, double buyPrice, double salePrice) {
    BVPSPositionModel repriced = group;
    repriceGroup(repriced, buyPrice, salePrice, PLRounding::None);
    return repriced.totalProfitLossForGroup;
}

struct BVCloseGroupAlertViewModel::Shared {
    BVFollowedCode quoteCode;  // matched where quotes arrive
    BVFollowedCode prono;      // matched where states arrive
    std::optional<BVPSPositionModel> group;
    std::optional<BVMarketSocketModel> quote;
    bool notTrading = false;
    bool running = false;
    bool closed = false;
    QString account;
    rx::BehaviorRelay<QString> name{QString()};
    rx::BehaviorRelay<QString> direction{QString()};
    rx::BehaviorRelay<QString> tradeNum{QString()};
    rx::BehaviorRelay<std::optional<BVCloseRiseFall>> riseFall{std::nullopt};
    rx::PublishSubject<rx::Unit> success;

    void recompute() {
        if (!group || !quote) return;
        const double amount = groupCloseProfit(*group, quote->buyPrice, quote->salePrice);
        riseFall.accept(BVCloseRiseFall{amount, closeSheetTone(amount, notTrading)});
    }
};

BVCloseGroupAlertViewModel::BVCloseGroupAlertViewModel(BVPositionsServices services)
    : m_services(std::move(services)), m_shared(std::make_shared<Shared>()) {}

BVCloseGroupAlertViewModel::~BVCloseGroupAlertViewModel() = default;

BVCloseGroupAlertViewModel::Output BVCloseGroupAlertViewModel::transform(const Input& input) {
    std::weak_ptr<Shared> weak = m_shared;
    const rx::SchedulerPtr main = m_services.mainScheduler;
    rx::DisposeBag& bag = disposeBag();

    bag.insert(demoFlags(m_services).subscribe([weak](const QString& account) {
        if (auto shared = weak.lock()) shared->account = account;
    }));
    bag.insert(input.model.subscribe([weak](const BVPSPositionModel& group) {
        auto shared = weak.lock();
        if (!shared) return;
        shared->quoteCode.set(group.hqProno);
        shared->prono.set(group.prono);
        shared->group = group;
        shared->notTrading = group.status == QLatin1String("0") || group.tradeStatus == QLatin1String("0");
        shared->name.accept(group.name);
        shared->direction.accept(group.orderType);
        shared->tradeNum.accept(localizedDecimalText(group.nums) + group.tradeUnit);
        shared->riseFall.accept(BVCloseRiseFall{group.totalProfitLoss, closeSheetTone(group.totalProfitLoss, shared->notTrading)});
        shared->recompute();
    }));
    bag.insert(m_services.quoteFeed->quotesFor(m_shared->quoteCode)
                   .observeOn(main)
                   .subscribe([weak](const BVMarketSocketModel& quote) {
                       if (auto shared = weak.lock()) {
                           shared->quote = quote;
                           shared->recompute();
                       }
                   }));
    bag.insert(m_services.quoteFeed->statesFor(m_shared->prono)
                   .observeOn(main)
                   .subscribe([weak](const BVMarketSocketStateModel& state) {
                       if (auto shared = weak.lock()) {
                           shared->notTrading = state.state == QLatin1String("0") || state.tradeStatus == QLatin1String("0");
                           shared->recompute();
                       }
                   }));

    bag.insert(input.confirmClosePosition.subscribe([this, weak](const rx::Unit&) {
        auto shared = weak.lock();
        if (!shared || !shared->group || shared->running || shared->closed) return;
        const BVPSPositionModel group = *shared->group;
        QStringList numbers;
        for (const BVPSPositionItemModel& order : group.list) numbers.append(order.ordersn);
        shared->running = true;
        m_services.closer->waitForGroup(numbers);
        BVCloseChain chain{&m_services, &hudLoading, nullptr, shared->account, numbers, true};
        auto release = [weak] {
            if (auto shared = weak.lock()) shared->running = false;
        };
        disposeBag().insert(chain.run(BVAPI::tradeCloseOrders(group.futureId, group.orderType, shared->account))
                                .doOn({}, {}, release, {}, release)
                                .subscribe([weak](const rx::Unit&) {
                                    auto shared = weak.lock();
                                    if (!shared) return;
                                    shared->closed = true;
                                    shared->success.onNext(rx::Unit());
                                }));
    }));

    Output output;
    output.name = m_shared->name.asObservable();
    output.tradeDirection = m_shared->direction.asObservable();
    output.tradeNum = m_shared->tradeNum.asObservable();
    output.riseFall = m_shared->riseFall.asObservable().compactMap(
        [](const std::optional<BVCloseRiseFall>& value) { return value; });
    output.closeUpdateSuccess = m_shared->success.asObservable();
    return output;
}
