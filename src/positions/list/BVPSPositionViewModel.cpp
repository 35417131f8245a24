#include "positions/list/BVPSPositionViewModel.h"
#include "foundation/stores/BVPositionsStore.h"
#include "positions/services/BVStoreListFollow.h"
#include "base/model/ActivityIndicator.h"

#include "foundation/models/trade/BVPSPositionModel.h"
#include "foundation/models/trade/PositionProfit.h"
#include "positions/endpoints/BVPositionsEndpoints.h"
#include "positions/results/BVCloseSuccessManage.h"
#include "positions/services/BVCloseChain.h"
#include "rx/Rx.h"
#include "socket/BVMarketSocketModel.h"
#include "socket/BVQuoteFeed.h"

#include <mutex>

namespace {

QString groupCloseKey(const BVPSGroupKey& key) { return QStringLiteral("group:%1:%2").arg(key.futureId, key.orderType); }
QString orderCloseKey(const QString& ordersn) { return QStringLiteral("order:") + ordersn; }

} // namespace

namespace {
std::function<void()> releaseRunning(std::weak_ptr<BVPSPositionViewModel::Private> weak, QString key);
}

// `work` is touched only on the list queue, `shown` and `running` only on the main thread.
struct BVPSPositionViewModel::Private {
    QList<BVPSPositionModel> work;
    QList<BVPSPositionModel> shown;
    QSet<QString> running;
    QString account;
    QString onlyCode;  // "" for every instrument
    // Both replay their latest to a new subscriber: the screen binds after the store's first list.
    rx::BehaviorRelay<QList<BVPSPositionModel>> list{{}};
    rx::BehaviorRelay<rx::Unit> reload{rx::Unit()};
    rx::PublishSubject<Update> updates;
    rx::PublishSubject<BVPSPositionModel> presentGroup;
    rx::PublishSubject<BVPSPositionItemModel> presentOrder;
};

namespace {
// Forgets a quick close once it ended, so that the order or group can be closed again.
std::function<void()> releaseRunning(std::weak_ptr<BVPSPositionViewModel::Private> weak, QString key) {
    return [weak, key] {
        if (auto shared = weak.lock()) shared->running.remove(key);
    };
}
} // namespace

BVPSPositionViewModel::BVPSPositionViewModel(BVPositionsServices services)
    : m_services(std::move(services)), d(std::make_shared<Private>()) {}

BVPSPositionViewModel::~BVPSPositionViewModel() = default;

QList<BVPSPositionModel> BVPSPositionViewModel::currentList() const { return d->shown; }

void BVPSPositionViewModel::showOnly(const QString& quoteCode) { d->onlyCode = quoteCode; }

BVPSPositionViewModel::PSPositionOutput BVPSPositionViewModel::transform(const PSPositionInput& input) {
    std::weak_ptr<Private> weak = d;
    const rx::SchedulerPtr listQueue = m_services.backgroundScheduler;
    const rx::SchedulerPtr main = m_services.mainScheduler;
    rx::DisposeBag& bag = disposeBag();
    BVPositionsStore& store = *m_services.positions;

    // A list from the store (only the instrument's groups when one is set) replaces the one
    // quotes reprice; the screen then gets the list and a reload.
    const QString onlyCode = d->onlyCode;
    followStoreList(m_services, store.positionList().asObservable().map([onlyCode](const QList<BVPSPositionModel>& all) {
        QList<BVPSPositionModel> groups = all;
        if (!onlyCode.isEmpty())
            groups.removeIf([&onlyCode](const BVPSPositionModel& group) { return group.quoteCode != onlyCode; });
        return groups;
    }), weak, bag);
    // A quote reprices the groups of its instrument in the list being written; the main thread
    // takes each changed group by its index when it is still the same group there.
    bag.insert(m_services.quoteFeed->quotes().subscribe([weak, listQueue, main](const BVMarketSocketModel& quote) {
        listQueue->schedule([weak, main, quote] {
            auto shared = weak.lock();
            if (!shared) return;
            const QList<qsizetype> changed = repriceGroupsForQuote(shared->work, quote.quoteCode, quote.buyPrice, quote.salePrice);
            if (changed.isEmpty()) return;
            QList<Update> updates;
            updates.reserve(changed.size());
            for (qsizetype index : changed) updates.append({int(index), shared->work.at(index)});
            main->schedule([weak, updates] {
                auto shared = weak.lock();
                if (!shared) return;
                for (const Update& update : updates) {
                    if (update.index >= shared->shown.size()) continue;
                    BVPSPositionModel& shown = shared->shown[update.index];
                    if (!(BVPSGroupKey::of(shown) == BVPSGroupKey::of(update.group))) continue;
                    shown = update.group;
                    shared->updates.onNext(update);
                }
            });
        });
    }));

    bag.insert(input.closeGroupTrigger.subscribe([this, weak](const BVPSGroupKey& key) {
        auto shared = weak.lock();
        if (!shared) return;
        const auto found = std::find_if(shared->shown.cbegin(), shared->shown.cend(),
                                        [&key](const BVPSPositionModel& group) { return BVPSGroupKey::of(group) == key; });
        if (found == shared->shown.cend()) return;
        if (!m_services.quickClose()) {
            shared->presentGroup.onNext(*found);
            return;
        }
        const QString running = groupCloseKey(key);
        if (shared->running.contains(running)) return;
        shared->running.insert(running);
        disposeBag().insert(quickCloseGroup(*found)
.doOn({}, {}, releaseRunning(weak, running), {}, releaseRunning(weak, running))
                                .subscribe([](const rx::Unit&) {}));
    }));
    bag.insert(input.closeTrigger.subscribe([this, weak](const QString& ordersn) {
        auto shared = weak.lock();
        if (!shared) return;
        std::optional<BVPSPositionItemModel> order;
        for (const BVPSPositionModel& group : shared->shown)
            for (const BVPSPositionItemModel& item : group.list)
                if (item.ordersn == ordersn) order = item;
        if (!order) return;
        if (!m_services.quickClose()) {
            shared->presentOrder.onNext(*order);
            return;
        }
        const QString running = orderCloseKey(ordersn);
        if (shared->running.contains(running)) return;
        shared->running.insert(running);
        disposeBag().insert(quickCloseOrder(*order)
.doOn({}, {}, releaseRunning(weak, running), {}, releaseRunning(weak, running))
                                .subscribe([](const rx::Unit&) {}));
    }));

    PSPositionOutput output;
    output.list = d->list.asObservable();
    output.reloadData = d->reload.asObservable();
    output.updateItemCell = d->updates.asObservable();
    output.presentGroupOrder = d->presentGroup.asObservable();
    output.presentOrder = d->presentOrder.asObservable();
    return output;
}

// The collector waits for the close events; the chain sends the close once and reloads after it.
rx::Observable<rx::Unit> BVPSPositionViewModel::quickCloseGroup(const BVPSPositionModel& group) {
    QStringList numbers;
    for (const BVPSPositionItemModel& order : group.list) numbers.append(order.ordersn);
    m_services.closer->waitForGroup(numbers);
    const BVCloseChain chain{&m_services, &hudLoading, &error, d->account, numbers, true};
    return chain.run(BVEndpoint::tradeCloseOrders(group.futureId, group.orderType, d->account));
}

rx::Observable<rx::Unit> BVPSPositionViewModel::quickCloseOrder(const BVPSPositionItemModel& order) {
    m_services.closer->waitForOrder(order.ordersn);
    const BVCloseChain chain{&m_services, &hudLoading, &error, order.demoMode, {order.ordersn}, true};
    return chain.run(BVEndpoint::tradeCloseOrder(order.id, order.demoMode));
}
