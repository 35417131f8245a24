#include "positions/closing/BVClosePositionAlertViewModel.h"

#include "foundation/PositionProfit.h"
#include "foundation/TextHelpers.h"
#include "network/BVAPI.h"
#include "positions/closing/BVCloseChain.h"
#include "positions/results/BVCloseSuccessManage.h"
#include "rx/Rx.h"
#include "socket/BVMarketSocketModel.h"
#include "socket/BVMarketSocketStateModel.h"
#include "socket/BVQuoteFeed.h"

BVPSProfitTone closeSheetTone(double amount, bool notTrading) {
    if (notTrading) return BVPSProfitTone::closed;
    if (amount > 0) return BVPSProfitTone::rise;
    if (amount < 0) return BVPSProfitTone::fall;
    return BVPSProfitTone::flat;
}

// `order`, `quote` and `notTrading` are written and read on the main thread; `codes` is what the
// stream threads filter by.
struct BVClosePositionAlertViewModel::Shared {
    BVFollowedCode quoteCode;  // matched where quotes arrive
    BVFollowedCode prono;      // matched where states arrive
    std::optional<BVPSPositionItemModel> order;
    std::optional<BVMarketSocketModel> quote;
    bool notTrading = false;
    bool running = false;
    bool closed = false;
    rx::BehaviorRelay<QString> name{QString()};
    rx::BehaviorRelay<QString> orderType{QString()};
    rx::BehaviorRelay<QString> tradeNum{QString()};
    rx::BehaviorRelay<QString> leverage{QString()};
    rx::BehaviorRelay<std::optional<BVCloseRiseFall>> riseFall{std::nullopt};
    rx::PublishSubject<rx::Unit> success;

    // The live amount, once an order and a quote of it are there.
    void recompute() {
        if (!order || !quote) return;
        const double amount = orderProfitLoss(*order, order->isBuy(), order->priceDigits, quote->salePrice, quote->buyPrice,
                                              PLFee::Deducted)
                                  .value_or(0);
        riseFall.accept(BVCloseRiseFall{amount, closeSheetTone(amount, notTrading)});
    }
};

BVClosePositionAlertViewModel::BVClosePositionAlertViewModel(BVPositionsServices services)
    : m_services(std::move(services)), m_shared(std::make_shared<Shared>()) {}

BVClosePositionAlertViewModel::~BVClosePositionAlertViewModel() = default;

BVClosePositionAlertViewModel::Output BVClosePositionAlertViewModel::transform(const Input& input) {
    std::weak_ptr<Shared> weak = m_shared;
    const rx::SchedulerPtr main = m_services.mainScheduler;
    rx::DisposeBag& bag = disposeBag();

    bag.insert(input.model.subscribe([weak](const BVPSPositionItemModel& order) {
        auto shared = weak.lock();
        if (!shared) return;
        shared->quoteCode.set(order.hqProno);
        shared->prono.set(order.prono);
        shared->order = order;
        shared->notTrading = order.status == QLatin1String("0") || order.tradeStatus == QLatin1String("0");
        shared->name.accept(order.qhname);
        shared->orderType.accept(order.orderType);
        shared->tradeNum.accept(localizedDecimalText(order.nums) + order.tradeUnit);
        shared->leverage.accept(order.multi);
        shared->riseFall.accept(BVCloseRiseFall{order.profitLoss, closeSheetTone(order.profitLoss, shared->notTrading)});
        shared->recompute();
    }));
    // Quotes and states are matched where they arrive and applied on the main thread.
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
        if (!shared || !shared->order || shared->running || shared->closed) return;
        const BVPSPositionItemModel order = *shared->order;
        shared->running = true;
        m_services.closer->waitForOrder(order.ordersn);
        BVCloseChain chain{&m_services, &hudLoading, &error, order.moni, {order.ordersn}, true};
        auto release = [weak] {
            if (auto shared = weak.lock()) shared->running = false;
        };
        disposeBag().insert(chain.run(BVAPI::tradeCloseOrder(order.id, order.moni))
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
    output.orderType = m_shared->orderType.asObservable();
    output.tradeNum = m_shared->tradeNum.asObservable();
    output.leverage = m_shared->leverage.asObservable();
    output.riseFall = m_shared->riseFall.asObservable().compactMap(
        [](const std::optional<BVCloseRiseFall>& value) { return value; });
    output.closeUpdateSuccess = m_shared->success.asObservable();
    return output;
}
