#include "positions/list/BVPSPositionViewModel.h"
#include "base/model/BVBaseViewModelPrivate.h"
#include "foundation/stores/BVPositionsStore.h"
#include "base/model/ActivityIndicator.h"

#include "foundation/models/trade/BVPSPositionModel.h"
#include "foundation/models/trade/PositionProfit.h"
#include "positions/endpoints/BVPositionsEndpoints.h"
#include "positions/results/BVCloseSuccessManage.h"
#include "positions/services/BVCloseChain.h"
#include "rx/Rx.h"
#include "socket/BVMarketSocketModel.h"
#include "socket/BVQuoteFeed.h"

#include <variant>

namespace {

using PositionGroups = QList<BVPSPositionModel>;
using PositionUpdate = BVPSPositionViewModel::Update;

// What changes the rows on the list queue: a list from the store, or a quote.
using PositionRowsChange = std::variant<PositionGroups, BVMarketSocketModel>;

// The rows quotes reprice, on the list queue, and what the last change did to them: replaced
// them, or repriced some groups.
struct PositionRowsWork {
    PositionGroups rows;
    bool replaced = false;
    QList<PositionUpdate> updates;
};

// A store list replaces the rows, so that no quote writes into a replaced list; a quote reprices
// the groups of its instrument where they are.
void positionRowsStep(PositionRowsWork& work, const PositionRowsChange& change) {
    work.updates.clear();
    work.replaced = false;
    if (const auto* rows = std::get_if<PositionGroups>(&change)) {
        work.rows = *rows;
        work.replaced = true;
        return;
    }
    const auto& quote = std::get<BVMarketSocketModel>(change);
    for (qsizetype index : repriceGroupsForQuote(work.rows, quote.quoteCode, quote.buyPrice, quote.salePrice))
        work.updates.append({int(index), work.rows.at(index)});
}

// What a step hands the main thread: the new list, or the repriced groups (never the rows a
// quote reprices, which the next quote changes on the list queue).
struct PositionRowsChanged {
    std::optional<PositionGroups> replaced;
    QList<PositionUpdate> updates;
};

PositionRowsChanged positionRowsChanged(const PositionRowsWork& work) {
    return {work.replaced ? std::optional(work.rows) : std::nullopt, work.updates};
}

PositionGroups groupsOfInstrument(PositionGroups groups, const QString& quoteCode) {
    if (!quoteCode.isEmpty()) groups.removeIf([&quoteCode](const BVPSPositionModel& group) { return group.quoteCode != quoteCode; });
    return groups;
}

std::optional<BVPSPositionModel> groupWithKey(const PositionGroups& groups, const BVPSGroupKey& key) {
    const auto found = std::find_if(groups.cbegin(), groups.cend(), [&key](const BVPSPositionModel& group) { return BVPSGroupKey::of(group) == key; });
    return found == groups.cend() ? std::nullopt : std::optional(*found);
}

std::optional<BVPSPositionItemModel> orderWithNumber(const PositionGroups& groups, const QString& ordersn) {
    std::optional<BVPSPositionItemModel> order;
    for (const BVPSPositionModel& group : groups)
        for (const BVPSPositionItemModel& item : group.list)
            if (item.ordersn == ordersn) order = item;
    return order;
}

} // namespace

// The rows shown, on the main thread; the list's chains write them, `currentList()` reads them.
struct BVPSPositionViewModel::Private : BVBaseViewModel::Private {
    PositionGroups shown;
    QString onlyCode;  // "" for every instrument

    // A new list always; a repriced group only while the row at its index is still that group.
    PositionRowsChanged show(const PositionRowsChanged& change) {
        if (change.replaced) {
            shown = *change.replaced;
            return change;
        }
        PositionRowsChanged applied;
        for (const PositionUpdate& update : change.updates) {
            if (update.index >= shown.size()) continue;
            BVPSPositionModel& row = shown[update.index];
            if (!(BVPSGroupKey::of(row) == BVPSGroupKey::of(update.group))) continue;
            row = update.group;
            applied.updates.append(update);
        }
        return applied;
    }
};

BVPSPositionViewModel::Private* BVPSPositionViewModel::d_func() const { return static_cast<Private*>(viewModelPrivate()); }

BVPSPositionViewModel::BVPSPositionViewModel(BVPositionsServices services)
    : BVBaseViewModel(std::make_shared<Private>()), m_services(std::move(services)) {}

BVPSPositionViewModel::~BVPSPositionViewModel() { setDisposeBag(rx::DisposeBag()); }

QList<BVPSPositionModel> BVPSPositionViewModel::currentList() const { return d_func()->shown; }

void BVPSPositionViewModel::showOnly(const QString& quoteCode) { d_func()->onlyCode = quoteCode; }

BVPSPositionViewModel::PSPositionOutput BVPSPositionViewModel::transform(const PSPositionInput& input) {
    auto* d = d_func();
    const std::shared_ptr<Private> p = sharedD<Private>();
    const rx::SchedulerPtr listQueue = m_services.backgroundScheduler;
    const QString onlyCode = d->onlyCode;
    const auto account = demoFlags(m_services).startWith(QString()).shareReplay(1);

    // Store lists (only the instrument's groups when one is set) and quotes meet on the list
    // queue, one at a time in the order they came: they go there as one stream, since two would
    // each be drained in turn, and a quote that came after a new list could reprice the old one.
    // What they changed reaches the rows shown on the main thread.
    const auto storeLists = m_services.positions->positionList().asObservable().map([onlyCode](const PositionGroups& all) {
        return PositionRowsChange(groupsOfInstrument(all, onlyCode));
    });
    const auto shown = rx::merge(storeLists, m_services.quoteFeed->quotes().map([](const BVMarketSocketModel& quote) { return PositionRowsChange(quote); }))
                           .observeOn(listQueue)
                           .scanInto(PositionRowsWork(), &positionRowsStep)
                           .filter([](const PositionRowsWork& work) { return work.replaced || !work.updates.isEmpty(); })
                           .map(&positionRowsChanged)
                           .observeOn(m_services.mainScheduler)
                           .map([p](const PositionRowsChanged& change) { return p->show(change); })
                           .share();
    // The list goes out before its reload.
    const auto list = shown.compactMap([](const PositionRowsChanged& change) { return change.replaced; }).startWith(PositionGroups()).shareReplay(1);
    const auto reload = shown.filter([](const PositionRowsChanged& change) { return change.replaced.has_value(); }).mapToUnit().startWith(rx::Unit()).shareReplay(1);
    const auto updated = shown.flatMap([](const PositionRowsChanged& change) { return rx::from(change.updates); }).share();

    // A close tap names a group or order of the rows shown: with quick close it is closed at once,
    // one close at a time for each group or order; else the screen confirms it first.
    const auto groupTaps = input.closeGroupTrigger.compactMap([p](const BVPSGroupKey& key) { return groupWithKey(p->shown, key); })
                               .map([this](const BVPSPositionModel& group) { return std::pair(group, m_services.quickClose()); })
                               .share();
    const auto orderTaps = input.closeTrigger.compactMap([p](const QString& ordersn) { return orderWithNumber(p->shown, ordersn); })
                               .map([this](const BVPSPositionItemModel& order) { return std::pair(order, m_services.quickClose()); })
                               .share();
    const auto isQuick = [](const auto& tap) { return tap.second; };
    const auto confirmed = [](const auto& tap) { return tap.second ? std::nullopt : std::optional(tap.first); };
    const auto groupsClosed = groupTaps.filter(isQuick)
                                  .withLatestFrom(account, [](const auto& tap, const QString& flag) { return std::pair(tap.first, flag); })
                                  .flatMapFirstPerKey([](const auto& tap) { return BVPSGroupKey::of(tap.first); },
                                                      [this](const auto& tap) { return quickCloseGroup(tap.first, tap.second); });
    const auto ordersClosed = orderTaps.filter(isQuick).flatMapFirstPerKey([](const auto& tap) { return tap.first.ordersn; },
                                                                             [this](const auto& tap) { return quickCloseOrder(tap.first); });

    rx::keepRunning(disposeBag(), account, list, reload, updated, groupsClosed, ordersClosed);
    return {list, reload, updated, groupTaps.compactMap(confirmed), orderTaps.compactMap(confirmed)};
}

// The collector waits for the close events; the chain sends the close once and reloads after it.
rx::Observable<rx::Unit> BVPSPositionViewModel::quickCloseGroup(const BVPSPositionModel& group, const QString& account) {
    QStringList numbers;
    for (const BVPSPositionItemModel& order : group.list) numbers.append(order.ordersn);
    m_services.closer->waitForGroup(numbers);
    const BVCloseChain chain{&m_services, &hudLoading, &error, account, numbers, true};
    return chain.run(BVEndpoint::tradeCloseOrders(group.futureId, group.orderType, account));
}

rx::Observable<rx::Unit> BVPSPositionViewModel::quickCloseOrder(const BVPSPositionItemModel& order) {
    m_services.closer->waitForOrder(order.ordersn);
    const BVCloseChain chain{&m_services, &hudLoading, &error, order.demoMode, {order.ordersn}, true};
    return chain.run(BVEndpoint::tradeCloseOrder(order.id, order.demoMode));
}
