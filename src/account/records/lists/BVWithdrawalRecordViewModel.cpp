/*
 * Supplies the withdrawal side of the shared day-list engine: transform fills a table of functions
 * and hands it to bindDays. Those functions build the requests and edit shownDays, the working
 * list, while publish copies it into the relay that the screen observes. An edit to shownDays
 * therefore stays unseen until publish runs. Results pushed by the socket do not come through the
 * input; they enter by settleResult.
 */
#include "account/records/lists/BVWithdrawalRecordViewModel.h"

#include "account/endpoints/BVAccountEndpoints.h"
#include "account/records/lists/BVRecordDays.h"
#include "account/records/lists/BVRecordDaysViewModelPrivate.h"
#include "base/alert/BVToastService.h"
#include "foundation/device/BVClock.h"
#include "network/BVJSONAble.h"
#include "network/BVRequestService.h"
#include "rx/MainScheduler.h"
#include "rx/Rx.h"
#include "socket/BVUserSocketManager.h"

struct BVWithdrawalRecordViewModel::Private : BVRecordDaysViewModel::Private {
    QList<BVWithdrawalRecordSectionModel> shownDays;
    rx::BehaviorRelay<QList<BVWithdrawalRecordSectionModel>> list{{}};

    void publish() { list.accept(shownDays); }
};

BVWithdrawalRecordViewModel::Services BVWithdrawalRecordViewModel::Services::live() {
    Services services;
    services.requests = BVRequestService::app();
    services.toast = BVToastService::app();
    services.clock = BVClock::app();
    services.mainScheduler = rx::MainScheduler::instance();
    // Kept as a function so that the socket manager is reached only when transform calls it. It
    // may be left empty, and then no live results are followed.
    services.withdrawEvents = [] { return BVUserSocketManager::shared().withdrawSubject.asObservable(); };
    return services;
}

BVWithdrawalRecordViewModel::BVWithdrawalRecordViewModel(Services services)
    : BVRecordDaysViewModel(std::make_shared<Private>()), m_services(std::move(services)) {}

BVWithdrawalRecordViewModel::~BVWithdrawalRecordViewModel() = default;

// The cast holds because the constructor gives the base class a Private of this derived type.
BVWithdrawalRecordViewModel::Private* BVWithdrawalRecordViewModel::d_func() const { return static_cast<Private*>(viewModelPrivate()); }

BVWithdrawalRecordViewModel::FundsDetailOutput BVWithdrawalRecordViewModel::transform(const FundsDetailInput& input) {
    // Copied so that the request functions share ownership of the service and need no pointer to
    // this object.
    const auto requests = m_services.requests;
    Days days{m_services.toast, m_services.clock, m_services.mainScheduler};
    days.pageRequest = [requests](const QString&, double start, double end, const QString& status, int page) {
        return requests->requestJSON(BVEndpoint::withdrawalRecord(start, end, status, page, pageSize)).asObservable();
    };
    // Takes the date range but no status, so the status filter does not reach the total's request.
    days.totalRequest = [requests](const QString&, double start, double end) {
        return requests->requestJSON(BVEndpoint::fundsAllAmount(QStringLiteral("7"), start, end)).asObservable();
    };
    days.deleteRequest = [requests](const QString& id) { return requests->requestJSON(BVEndpoint::withdrawalRecordDelete(id)).asObservable(); };
    days.filterTracker = &queryLoading;
    // There is one list here: each load gets the same name, and no answer is turned down because
    // of it.
    days.listFor = [](Load) { return QString(); };
    days.accepts = [](Load, const QString&) { return true; };
    // The table goes into d, so its functions reach d by a plain pointer (a shared hold would keep d
    // alive for ever).
    auto* d = d_func();
    // Returns the number of days in the page just read, not in the whole list: 3 days arriving
    // after 10 shown give 3.
    days.show = [d](Load kind, const QString&, const QList<sys::JSON>&, const QList<sys::JSON>& dataRows) {
        QList<BVWithdrawalRecordSectionModel> page = recordList<BVWithdrawalRecordSectionModel>(dataRows);
        if (kind == Load::More) {
            BVRecordDays::appendDays(d->shownDays, page);
        } else {
            d->shownDays = page;
            // Done only when the list is replaced; on a further page it could open days that the
            // user has closed.
            BVRecordDays::expandLeadingDays(d->shownDays);
        }
        return page.size();
    };
    // Flips the day's flag in the working list. An index outside it, such as 5 with 5 days,
    // changes nothing and returns false.
    days.toggle = [d](int, int day) {
        if (day < 0 || day >= d->shownDays.size()) return false;
        d->shownDays[day].isSelect = !d->shownDays[day].isSelect;
        return true;
    };
    days.idAt = [d](std::pair<int, int> at) { return BVRecordDays::idAt(d->shownDays, at); };
    days.remove = [d](const QString& id) { BVRecordDays::remove(d->shownDays, id); };
    days.settle = [d](QString& total, const QString& id, const QString& result) { return BVRecordDays::applyResult(d->shownDays, total, id, result); };
    days.publish = [d] { d->publish(); };

    // The engine expects a pair for a tap, so the day gets a fixed 0 in front: 4 becomes (0, 4).
    auto dayTaps = input.itemSelected.map([](int day) { return std::pair{0, day}; });
    auto totals = bindDays(std::move(days), {input.reloadTrigger, input.getData, input.queryTime, input.queryState, dayTaps, input.deleteItem, {}});

    // The handler uses a plain this, so the subscription is kept in this object's own bag and ends
    // with it.
    if (m_services.withdrawEvents)
        disposeBag().insert(m_services.withdrawEvents().subscribe([this](const BVMarketSocketWithdrawModel& event) { settleResult(event.id, event.state); }));

    return {d->list.asObservable(), totals};
}
