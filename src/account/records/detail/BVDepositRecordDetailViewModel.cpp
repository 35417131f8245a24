#include "account/records/detail/BVDepositRecordDetailViewModel.h"

#include "base/model/BVBaseViewModelPrivate.h"
#include "account/endpoints/BVAccountEndpoints.h"
#include "base/model/ActivityIndicator.h"
#include "base/model/BVBaseRefresh.h"
#include "base/model/ErrorTracker.h"
#include "foundation/formatting/DecimalNumber.h"
#include "foundation/formatting/NumberText.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"
#include "socket/BVUserSocketManager.h"
#include "sys/JSON.h"
#include "sys/Localization.h"

#include <QRegularExpression>
#include <QUrl>

#include <optional>
#include <utility>

namespace {

enum class DetailLoad { Load, Refresh, Live };

// A fetch starts, or its order arrives; and whether a pull waits for its header to end, which the
// next order ends, the pull's own or that of a newer load or live reload that took its place (a
// failure leaves it waiting).
struct DetailStep {
    std::optional<DetailLoad> started;
    std::optional<BVDepositRecordModel> order;
    bool pullPending = false;
    bool endsPull = false;
};

DetailStep detailStep(const DetailStep& last, const DetailStep& event) {
    DetailStep next = event;
    next.pullPending = event.started ? (last.pullPending || *event.started == DetailLoad::Refresh) : false;
    next.endsPull = event.order && last.pullPending;
    return next;
}

} // namespace

struct BVDepositRecordDetailViewModel::Private : BVBaseViewModel::Private {
    rx::BehaviorRelay<QList<BVDepositRecordDetailItemModel>> rows{{}};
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
    for (const char* title : {"金额", "订单ID", "类型", "订单时间", "完成时间", "实付金额", "账户余额", "状态"})
        rows.append({sys::localized(QString::fromUtf8(title)) + QStringLiteral(":"), record});
    if (!record.orderImg.isEmpty()) rows.append({QStringLiteral("Voucher"), record});
    if (record.couponId != QLatin1String("0")) rows.append({QStringLiteral("Coupon"), record});
    return rows;
}

QString BVDepositRecordDetailViewModel::paidAmountText(const BVDepositRecordModel& record) {
    return record.status == QLatin1String("1") ? convertedAmountText(record) : QStringLiteral("--");
}

QString BVDepositRecordDetailViewModel::convertedAmountText(const BVDepositRecordModel& record) {
    static const QRegularExpression whole(QStringLiteral("^[0-9]+$"));
    const int digits = whole.match(record.precision).hasMatch() ? std::min(record.precision.toInt(), 8) : 2;
    const DecimalNumber price = DecimalNumber::parse(record.price).value_or(DecimalNumber());
    const DecimalNumber rate = DecimalNumber::parse(record.countRate).value_or(DecimalNumber());
    return record.currencySymbol + formattedDecimal((price * rate).roundedHalfEven(digits).description(), digits, true);
}

bool BVDepositRecordDetailViewModel::mayOpenOutside(const QString& url, const QString& ownOrigin) {
    const QUrl address(url);
    if (!address.isValid() || address.host().isEmpty()) return false;
    if (address.scheme() == QLatin1String("https")) return true;
    const QUrl own(ownOrigin);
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
    const auto as = [](DetailLoad kind) { return [kind](const auto&) { return kind; }; };
    rx::Observable<DetailLoad> live = rx::empty<DetailLoad>();
    if (services.depositEvents)
        live = services.depositEvents()
                   .withLatestFrom(ids, [](const BVMarketSocketAmountModel& event, const QString& id) { return !id.isEmpty() && event.id == id; })
                   .filter([](bool ours) { return ours; })
                   .map(as(DetailLoad::Live));
    const auto kinds = rx::merge(rx::merge(input.getData, reloadTrigger.asObservable()).map(as(DetailLoad::Load)),
                                 baserefreshOutputs.headerRefreshRespond.asObservable().map(as(DetailLoad::Refresh)), live)
                           .share();
    // Every path that fetches the order goes through one switch: the newest answer shows.
    const auto orders = kinds.withLatestFrom(ids, [](DetailLoad kind, const QString& id) { return std::pair{kind, id}; })
                            .flatMapLatest([this, services](const std::pair<DetailLoad, QString>& ask) {
                                auto answer = services.requests->requestJSON(BVEndpoint::depositRecordDetail(ask.second)).asObservable().map([](const sys::JSON& json) {
                                    return Order(json);
                                });
                                if (ask.first == DetailLoad::Load) answer = loading.track(answer);
                                return error.track(answer).catchError([](const rx::Error&) { return rx::empty<Order>(); });
                            });
    // A fetch's start counts before it runs, so a pull waits before its own answer can end it.
    const auto steps = rx::merge(kinds.map([](DetailLoad kind) { return DetailStep{kind}; }),
                                 orders.map([](const Order& order) { return DetailStep{std::nullopt, order}; }))
                           .scan(DetailStep(), &detailStep)
                           .share();
    const auto shown = steps.compactMap([](const DetailStep& step) { return step.order; }).shareReplay(1);
    // The rows first, then the pull's header.
    rx::keepRunning(bag, shown);
    bag.insert(shown.map([](const Order& order) { return makeDetailRows(order); }).bind(d->rows));
    bag.insert(steps.filter([](const DetailStep& step) { return step.endsPull; }).subscribe([end = baseRefreshInputs.endHeaderRefresh](const DetailStep&) {
        end.onNext(rx::Unit());
    }));

    // Paying goes to the order shown (none yet: nothing to pay); a newer tap replaces the request.
    bag.insert(input.thirdPayTrigger.withLatestFrom(shown)
                   .flatMapLatest([this, services](const Order& order) {
                       return hudLoading.track(services.requests->requestJSON(BVEndpoint::thirdDepositInfo(order.id)).asObservable())
                           .map([](const sys::JSON& json) {
                               const BVDepositThirdPayInfoModel info(json);
                               return BVThirdPayResultModel{info.type == QLatin1String("app"), info.data, {}};
                           })
                           .catchError([](const rx::Error&) { return rx::empty<BVThirdPayResultModel>(); });
                   })
                   .bind(d->payment));

    return {d->rows.asObservable().filter([](const QList<BVDepositRecordDetailItemModel>& rows) { return !rows.isEmpty(); }),
            d->payment.asObservable()};
}
