/*
 * Fetches one withdrawal order and turns it into the rows of its detail. transform merges loads,
 * pulls and live events into one stream of asks; BVRecordDetailLoads::answers makes the request
 * for each and gives back records, which become rows in a relay that the output reads. The
 * subscription is kept in the view model's dispose bag.
 */
#include "account/records/detail/BVWithdrawalRecordDetailViewModel.h"

#include "base/model/BVBaseViewModelPrivate.h"
#include "account/endpoints/BVAccountEndpoints.h"
#include "account/records/detail/BVRecordDetailLoads.h"
#include "base/model/ActivityIndicator.h"
#include "base/model/BVBaseRefresh.h"
#include "base/model/ErrorTracker.h"
#include "foundation/formatting/NumberText.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"
#include "socket/BVUserSocketManager.h"
#include "sys/Localization.h"

#include <QRegularExpression>

struct BVWithdrawalRecordDetailViewModel::Private : BVBaseViewModel::Private {
    rx::BehaviorRelay<QList<BVWithdrawalRecordDetailItemModel>> rows{{}};
};

// The events come through a function, so the shared socket manager is reached when transform calls
// it, not when the services are put together.
BVWithdrawalRecordDetailViewModel::Services BVWithdrawalRecordDetailViewModel::Services::live() {
    return {BVRequestService::app(), [] { return BVUserSocketManager::shared().withdrawSubject.asObservable(); }};
}

BVWithdrawalRecordDetailViewModel::BVWithdrawalRecordDetailViewModel(Services services)
    : BVBaseViewModel(std::make_shared<Private>()), m_services(std::move(services)) {}

BVWithdrawalRecordDetailViewModel::~BVWithdrawalRecordDetailViewModel() = default;

// The constructor gives the base an object of this very Private, which is what makes the static
// cast valid.
BVWithdrawalRecordDetailViewModel::Private* BVWithdrawalRecordDetailViewModel::d_func() const { return static_cast<Private*>(viewModelPrivate()); }

QList<BVWithdrawalRecordDetailItemModel> BVWithdrawalRecordDetailViewModel::makeDetailRows(const BVWithdrawalRecordModel& record) {
    QList<BVWithdrawalRecordDetailItemModel> rows;
    // The order is a contract with the screen's makeCell, which picks a row's content by its
    // index: moving a title here would put it beside another row's value.
    for (const char* title : {"金额", "订单ID", "类型", "订单时间", "完成时间", "到账金额", "账户余额", "状态"})
        rows.append({sys::localized(QString::fromUtf8(title)) + QStringLiteral(":"), record});
    return rows;
}

QString BVWithdrawalRecordDetailViewModel::receivedText(const BVWithdrawalRecordModel& record) {
    return record.status == QLatin1String("1") ? payoutText(record) : QStringLiteral("--");
}

QString BVWithdrawalRecordDetailViewModel::payoutText(const BVWithdrawalRecordModel& record) {
    static const QRegularExpression integer(QStringLiteral("^[+-]?[0-9]+$"));
    // "4" gives 4 digits, "12" is cut to 8 and "-1" raised to 0, while "", "2.5" and "abc" give 2.
    // A whole number too large for int gives 0, as toInt answers 0 when it fails.
    const int digits = integer.match(record.precision).hasMatch() ? std::clamp(record.precision.toInt(), 0, 8) : 2;
    return record.currencySymbol + formattedDecimal(record.rmbprice, digits, true);
}

BVWithdrawalRecordDetailViewModel::DetailOutput BVWithdrawalRecordDetailViewModel::transform(const DetailInput& input) {
    auto* d = d_func();
    using Load = BVRecordDetailLoad;
    rx::DisposeBag& bag = disposeBag();
    const Services services = m_services;
    const auto rows = d->rows;
    const auto endHeader = baseRefreshInputs.endHeaderRefresh;

    // withLatestFrom passes nothing on until its second stream has a value, so an empty id stands
    // in first. The replay then gives the latest id to both users of the stream, the asks and the
    // live events.
    const auto id = input.id.startWith(QString()).shareReplay(1);
    rx::keepRunning(bag, id);
    const auto loads = rx::merge(input.getData, reloadTrigger.asObservable()).map([](const rx::Unit&) { return Load::load; });
    const auto pulls = baserefreshOutputs.headerRefreshRespond.asObservable().map([](const rx::Unit&) { return Load::pull; });
    rx::Observable<Load> live = rx::empty<Load>();
    // Without an event source the stream stays empty and only loads and pulls ask. With one, an
    // event counts when its id is the shown one; an empty shown id matches nothing, not even an
    // event whose id is empty.
    if (services.withdrawEvents)
        live = services.withdrawEvents()
                   .withLatestFrom(id, [](const BVMarketSocketWithdrawModel& event, const QString& shown) { return !shown.isEmpty() && event.id == shown; })
                   .filter([](bool ours) { return ours; })
                   .map([](bool) { return Load::live; });
    // Load, pull and live event go through one switch: the newest answer shows, then ends the pull
    // it answers.
    const auto request = [requests = services.requests](const QString& record) {
        return requests->requestJSON(BVEndpoint::withdrawalRecordDetail(record)).asObservable();
    };
    bag.insert(BVRecordDetailLoads::answers<BVWithdrawalRecordModel>(*this, rx::merge(loads, pulls, live), id, request)
                   .subscribe([rows, endHeader](const BVRecordDetailAnswer<BVWithdrawalRecordModel>& answer) {
                       rows.accept(makeDetailRows(answer.record));
                       if (answer.endsPull) endHeader.onNext(rx::Unit());
                   }));
    // The relay starts with an empty list; filtering it out means the screen hears nothing until a
    // first record has arrived.
    return {rows.asObservable().filter([](const QList<BVWithdrawalRecordDetailItemModel>& list) { return !list.isEmpty(); })};
}
