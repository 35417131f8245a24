#include "shared/bottombar/BVTradeNumberPendingViewModel.h"

#include "base/alert/BVToastService.h"
#include "base/alert/BVUnconfirmedNotice.h"
#include "foundation/keys/BVNotificationName.h"
#include "foundation/records/BVBillInfo.h"
#include "foundation/stores/BVFundsStore.h"
#include "foundation/stores/BVPositionsStore.h"
#include "network/BVJSONAble.h"
#include "network/BVNetworkError.h"
#include "network/BVRequestService.h"
#include "rx/MainScheduler.h"
#include "rx/Rx.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "socket/BVMarketSocketModel.h"
#include "socket/BVQuoteFeed.h"
#include "socket/endpoints/BVSocketEndpoints.h"
#include "sys/JSON.h"
#include "sys/NotificationCenter.h"

QList<BVPSPositionItemModel> pendingOrdersForSymbol(const QList<BVPSPositionItemModel>& orders, const QString& symbol) {
    QList<BVPSPositionItemModel> kept;
    for (const BVPSPositionItemModel& order : orders)
        if (order.quoteCode == symbol) kept.append(order);
    return kept;
}

QList<BVPSPositionItemModel> applyQuote(const BVMarketSocketModel& quote, QList<BVPSPositionItemModel> orders) {
    for (BVPSPositionItemModel& order : orders) {
        order.buyPrice = quote.buyPrice;
        order.sellPrice = quote.salePrice;
    }
    return orders;
}

BVTradeNumberPendingViewModel::Services BVTradeNumberPendingViewModel::Services::live() {
    Services s;
    s.requests = BVRequestService::app();
    s.positions = &BVPositionsStore::shared();
    s.funds = &BVFundsStore::shared();
    s.quoteFeed = BVQuoteFeed::app();
    s.mainScheduler = rx::MainScheduler::instance();
    s.closeCompleted = [] { sys::NotificationCenter::defaultCenter().post(BVNotificationName::singleCloseComplete); };
    s.toast = BVToastService::app();
    return s;
}

struct BVTradeNumberPendingViewModel::Private {
    Services s;
    QString code;
    QList<BVPSPositionItemModel> stored;
    rx::BehaviorRelay<QList<BVPSPositionItemModel>> shown{{}};
    rx::PublishSubject<EditContext> pushEdit;
    bool cancelling = false;  // a cancellation runs; it outlives the view model, so it is no chain of its bag

    explicit Private(Services services) : s(std::move(services)) {}

    void refilter() {
        stored = pendingOrdersForSymbol(s.positions->entrustOrderList().value(), code);
        shown.accept(stored);
    }
    std::optional<BVPSPositionItemModel> order(const QString& id) const {
        for (const BVPSPositionItemModel& o : stored)
            if (o.id == id) return o;
        return std::nullopt;
    }
};

BVTradeNumberPendingViewModel::BVTradeNumberPendingViewModel() : BVTradeNumberPendingViewModel(Services::live()) {}
BVTradeNumberPendingViewModel::BVTradeNumberPendingViewModel(Services services)
    : d(std::make_shared<Private>(std::move(services))) {}
BVTradeNumberPendingViewModel::~BVTradeNumberPendingViewModel() { setDisposeBag(rx::DisposeBag()); }

BVTradeNumberPendingViewModel::Output BVTradeNumberPendingViewModel::transform(const Input& input) {
    const std::shared_ptr<Private> p = d;
    const std::weak_ptr<Private> weak = d;
    rx::DisposeBag& bag = disposeBag();
    const ActivityIndicator* hud = &hudLoading;
    const ActivityIndicator* inline_ = &loading;

    bag.insert(input.quoteCode.subscribe([p](const QString& code) {
        p->code = code;
        p->refilter();
    }));
    bag.insert(p->s.positions->entrustOrderList().asObservable().subscribe([p](const auto&) { p->refilter(); }));
    bag.insert(p->s.quoteFeed->quotes().observeOn(p->s.mainScheduler).subscribe([p](const BVMarketSocketModel& quote) {
        if (quote.quoteCode.isEmpty() || quote.quoteCode != p->code) return;
        p->shown.accept(applyQuote(quote, p->stored));
    }));

    // The edit screen's two reads change nothing on the server: a newer tap replaces an older one
    // whose reads still run, and only the newest tap's screen opens.
    bag.insert(input.editTrigger
                   .flatMapLatest([weak, hud, inline_](const QString& id) -> rx::Observable<EditContext> {
                       const auto p = weak.lock();
                       const auto order = p ? p->order(id) : std::nullopt;
                       if (!order) return rx::empty<EditContext>();
                       return rx::zip(hud->track(p->s.requests->requestJSON(BVEndpoint::tradeNeedInfo(order->futureId)).asObservable()),
                                      inline_->track(p->s.requests->requestJSON(BVEndpoint::tradeMarginAlertLevel()).asObservable()),
                                      [](const sys::JSON& info, const sys::JSON& levels) { return std::pair(info, levels); })
                           .take(1)
                           .compactMap([weak, id](const std::pair<sys::JSON, sys::JSON>& answers) -> std::optional<EditContext> {
                               const auto q = weak.lock();
                               // The order as the list holds it now.
                               const auto latest = q ? q->order(id) : std::nullopt;
                               if (!latest) return std::nullopt;
                               return EditContext{*latest, BVTradeInfoModel(answers.first), BVTradeMarginLevelModel(answers.second)};
                           })
                           .catchError([](const rx::Error&) { return rx::empty<EditContext>(); });
                   })
                   .subscribe([weak](const EditContext& edit) {
                       if (const auto p = weak.lock()) p->pushEdit.onNext(edit);
                   }));

    bag.insert(input.deleteTrigger.subscribe([weak, hud](const QString& id) {
        auto p = weak.lock();
        if (!p || p->cancelling) return;
        const auto order = p->order(id);
        if (!order) return;
        p->cancelling = true;
        const auto done = [weak] {
            if (auto q = weak.lock()) q->cancelling = false;
        };
        const Services s = p->s;
        const QString demoMode = order->demoMode;
        // The pending orders and the bill (whose margin the order held) come back together.
        using PendingAndBill = std::tuple<QList<sys::JSON>, sys::JSON>;
        const auto reload = [s, demoMode] {
            return rx::zip(s.requests->requestList(BVEndpoint::entrustOrderList(QString(), demoMode)).asObservable(),
                           s.requests->requestJSON(BVEndpoint::userBill()).asObservable())
                .take(1)
                .map([s](const PendingAndBill& answers) {
                    s.positions->entrustOrderList().accept(recordList<BVPSPositionItemModel>(std::get<0>(answers)));
                    s.funds->userBillInfo().accept(BVBillInfo(std::get<1>(answers)));
                    return rx::Unit();
                });
        };
        auto answered = std::make_shared<bool>(false);
        hud->track(s.requests->requestJSON(BVEndpoint::entrustOrderDelete(order->id, demoMode)).asObservable())
            .take(1)
            .flatMap([reload, hud, answered](const sys::JSON&) {
                *answered = true;
                return hud->track(reload());
            })
            .take(1)
            .subscribe(
                [s, done](const rx::Unit&) {
                    done();
                    if (s.closeCompleted) s.closeCompleted();
                },
                [s, done, reload, answered](const rx::Error& e) {
                    done();
                    if (*answered || !BVNetworkError::answerLost(e)) return;
                    // Whether it was cancelled is unknown: the notice stands until the list tells.
                    BVUnconfirmedNotice::holdUntil(s.toast, reload());
                },
                done);
    }));

    return {p->shown.asDriver(), p->pushEdit.asObservable()};
}
