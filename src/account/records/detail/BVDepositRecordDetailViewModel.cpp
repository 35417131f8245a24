/*
 * Turns an order id and several reload signals into detail rows, and a pay tap into a payment
 * page. First loads, reloads, pulls and matching socket events merge into one stream of load
 * kinds; each answer updates the order shown, then the rows, then ends the pull if it answers one.
 * Paying reads the order last shown, so it does nothing before the first answer. The static
 * helpers format amounts and check addresses without touching that state.
 */
#include "account/records/detail/BVDepositRecordDetailViewModel.h"

#include "base/model/BVBaseViewModelPrivate.h"
#include "account/endpoints/BVAccountEndpoints.h"
#include "account/records/detail/BVRecordDetailLoads.h"
#include "base/model/ActivityIndicator.h"
#include "base/model/BVBaseRefresh.h"
#include "base/model/ErrorTracker.h"
#include "foundation/formatting/DecimalNumber.h"
#include "foundation/formatting/NumberText.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"
#include "socket/BVUserSocketManager.h"
#include "sys/Localization.h"

#include <QRegularExpression>
#include <QUrl>

#include <optional>
#include <utility>

struct BVDepositRecordDetailViewModel::Private : BVBaseViewModel::Private {
    rx::BehaviorRelay<QList<BVDepositRecordDetailItemModel>> rows{{}};
    rx::BehaviorRelay<std::optional<BVDepositRecordModel>> shown{std::nullopt};  // the order on screen
    // A publish relay replays nothing, so a later subscriber doesn't open an old payment page
    // again.
    rx::PublishRelay<BVThirdPayResultModel> payment;
};

BVDepositRecordDetailViewModel::Services BVDepositRecordDetailViewModel::Services::live() {
    return {BVRequestService::app(), [] { return BVUserSocketManager::shared().depositSubject.asObservable(); }};
}

BVDepositRecordDetailViewModel::BVDepositRecordDetailViewModel(Services services)
    : BVBaseViewModel(std::make_shared<Private>()), m_services(std::move(services)) {}

BVDepositRecordDetailViewModel::~BVDepositRecordDetailViewModel() = default;

BVDepositRecordDetailViewModel::Private* BVDepositRecordDetailViewModel::d_func() const { return static_cast<Private*>(viewModelPrivate()); }

QList<BVDepositRecordDetailItemModel> BVDepositRecordDetailViewModel::makeDetailRows(const BVDepositRecordModel& record) {
    QList<BVDepositRecordDetailItemModel> rows;
    // The order is a contract with the screen's makeCell, which picks cells by these positions 0
    // to 7; extras may only follow them.
    for (const char* title : {"金额", "订单ID", "类型", "订单时间", "完成时间", "实付金额", "账户余额", "状态"})
        rows.append({sys::localized(QString::fromUtf8(title)) + QStringLiteral(":"), record});
    // These two titles are keys that makeCell compares, so they are left unlocalized and without a
    // colon.
    if (!record.orderImg.isEmpty()) rows.append({QStringLiteral("Voucher"), record});
    // A couponId of "0" stands for an order without a coupon.
    if (record.couponId != QLatin1String("0")) rows.append({QStringLiteral("Coupon"), record});
    return rows;
}

QString BVDepositRecordDetailViewModel::paidAmountText(const BVDepositRecordModel& record) {
    // An order that hasn't succeeded has no paid amount, so it shows dashes instead of a converted
    // figure.
    return record.status == QLatin1String("1") ? convertedAmountText(record) : QStringLiteral("--");
}

QString BVDepositRecordDetailViewModel::convertedAmountText(const BVDepositRecordModel& record) {
    static const QRegularExpression whole(QStringLiteral("^[0-9]+$"));
    // Only a plain run of digits counts as a precision, capped at 8: "3" gives 3, "12" gives 8,
    // while "", "-1" and "2.5" give 2.
    const int digits = whole.match(record.precision).hasMatch() ? std::min(record.precision.toInt(), 8) : 2;
    const DecimalNumber price = DecimalNumber::parse(record.price).value_or(DecimalNumber());
    const DecimalNumber rate = DecimalNumber::parse(record.countRate).value_or(DecimalNumber());
    // The product is rounded once, after multiplying, with ties going to the even digit: 1.5 at a
    // rate of 0.75 is 1.125, which becomes 1.12 at two digits.
    return record.currencySymbol + formattedDecimal((price * rate).roundedHalfEven(digits).description(), digits, true);
}

bool BVDepositRecordDetailViewModel::mayOpenOutside(const QString& url, const QString& ownOrigin) {
    const QUrl address(url);
    // Relative addresses and those without a host are turned away before the scheme is looked at.
    if (!address.isValid() || address.host().isEmpty()) return false;
    if (address.scheme() == QLatin1String("https")) return true;
    const QUrl own(ownOrigin);
    // Outside https, scheme, host and port must all equal the app's own. An omitted port reads as
    // -1, so it matches only another omitted port.
    return !own.host().isEmpty() && address.scheme() == own.scheme() && address.host() == own.host() && address.port() == own.port();
}

BVDepositRecordDetailViewModel::DetailOutput BVDepositRecordDetailViewModel::transform(const DetailInput& input) {
    auto* d = d_func();
    using Order = BVDepositRecordModel;
    rx::DisposeBag& bag = disposeBag();
    const Services services = m_services;

    // The record's id ("" until the screen gives one).
    const auto ids = input.id.startWith(QString()).shareReplay(1);
    rx::keepRunning(bag, ids);
    // Builds a mapper that drops the incoming value and keeps just the kind of load, so unlike
    // streams can be merged.
    const auto as = [](BVRecordDetailLoad kind) { return [kind](const auto&) { return kind; }; };
    // Without a socket source this stays empty, and the merge below runs on the other signals
    // alone. With one, an event counts only if its id equals the current one; while the id is
    // still "", events are dropped.
    rx::Observable<BVRecordDetailLoad> live = rx::empty<BVRecordDetailLoad>();
    if (services.depositEvents)
        live = services.depositEvents()
                   .withLatestFrom(ids, [](const BVMarketSocketAmountModel& event, const QString& id) { return !id.isEmpty() && event.id == id; })
                   .filter([](bool ours) { return ours; })
                   .map(as(BVRecordDetailLoad::live));
    const auto kinds = rx::merge(rx::merge(input.getData, reloadTrigger.asObservable()).map(as(BVRecordDetailLoad::load)),
                                 baserefreshOutputs.headerRefreshRespond.asObservable().map(as(BVRecordDetailLoad::pull)), live);
    // Every path that fetches the order goes through one switch: the newest answer shows, the rows
    // first, then the end of the pull it answers.
    const auto request = [requests = services.requests](const QString& id) {
        return requests->requestJSON(BVEndpoint::depositRecordDetail(id)).asObservable();
    };
    bag.insert(BVRecordDetailLoads::answers<Order>(*this, kinds, ids, request)
                   .subscribe([shown = d->shown, rows = d->rows, end = baseRefreshInputs.endHeaderRefresh](const BVRecordDetailAnswer<Order>& answer) {
                       // The order is stored before the rows go out, because the rows make the pay
                       // button appear, and a tap on it must find this order and not the previous
                       // one.
                       shown.accept(answer.record);
                       rows.accept(makeDetailRows(answer.record));
                       if (answer.endsPull) end.onNext(rx::Unit());
                   }));

    // Paying goes to the order shown (none yet: nothing to pay); a newer tap replaces the request.
    bag.insert(input.thirdPayTrigger.withLatestFrom(d->shown.asObservable())
                   .compactMap([](const std::optional<Order>& order) { return order; })
                   .flatMapLatest([this, services](const Order& order) {
                       // The error is caught inside the request's own stream. A failed request
                       // then yields no page, and the next tap still works; caught outside, one
                       // failure would end the tap stream.
                       return hudLoading.track(services.requests->requestJSON(BVEndpoint::thirdDepositInfo(order.id)).asObservable())
                           .map([](const sys::JSON& json) {
                               const BVDepositThirdPayInfoModel info(json);
                               // The first field is true only for the type "app"; any other type
                               // makes it false, with the data passed on unchanged.
                               return BVThirdPayResultModel{info.type == QLatin1String("app"), info.data, {}};
                           })
                           .catchError([](const rx::Error&) { return rx::empty<BVThirdPayResultModel>(); });
                   })
                   .bind(d->payment));

    // The rows relay starts with an empty list, which is held back so the screen isn't handed an
    // order with no rows before the first answer.
    return {d->rows.asObservable().filter([](const QList<BVDepositRecordDetailItemModel>& rows) { return !rows.isEmpty(); }),
            d->payment.asObservable()};
}
