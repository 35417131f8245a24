#include "account/records/detail/BVDepositRecordDetailViewModel.h"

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

namespace {

enum class DetailLoad { Load, Refresh, Live };

} // namespace

struct BVDepositRecordDetailViewModel::Private {
    QString id;
    std::optional<BVDepositRecordModel> order;
    // A pull-to-refresh whose header has not ended yet: the answer that ends it may be that of a
    // newer load or live reload that took its place.
    bool refreshPending = false;
    rx::BehaviorRelay<QList<BVDepositRecordDetailItemModel>> rows{{}};
    rx::PublishSubject<BVThirdPayResultModel> payment;
};

BVDepositRecordDetailViewModel::Services BVDepositRecordDetailViewModel::Services::live() {
    return {BVRequestService::app(), [] { return BVUserSocketManager::shared().depositSubject.asObservable(); }};
}

BVDepositRecordDetailViewModel::BVDepositRecordDetailViewModel(Services services)
    : m_services(std::move(services)), d(std::make_shared<Private>()) {}

BVDepositRecordDetailViewModel::~BVDepositRecordDetailViewModel() = default;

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
    std::weak_ptr<Private> weak = d;
    rx::DisposeBag& bag = disposeBag();
    const Services services = m_services;

    bag.insert(input.id.subscribe([weak](const QString& id) {
        if (auto state = weak.lock()) state->id = id;
    }));
    // Every path that fetches the order goes through one switch: the newest answer shows.
    auto fetch = [this, weak, services](DetailLoad kind) -> rx::Observable<std::pair<DetailLoad, BVDepositRecordModel>> {
        auto state = weak.lock();
        if (!state) return rx::empty<std::pair<DetailLoad, BVDepositRecordModel>>();
        auto answer = services.requests->requestJSON(BVEndpoint::depositRecordDetail(state->id)).asObservable().map([kind](const sys::JSON& json) {
            return std::pair{kind, BVDepositRecordModel(json)};
        });
        if (kind == DetailLoad::Load) answer = loading.track(answer);
        return error.track(answer).catchError([](const rx::Error&) { return rx::empty<std::pair<DetailLoad, BVDepositRecordModel>>(); });
    };
    auto loads = rx::merge(input.getData, reloadTrigger.asObservable()).map([](const rx::Unit&) { return DetailLoad::Load; });
    auto pulls = baserefreshOutputs.headerRefreshRespond.asObservable().map([weak](const rx::Unit&) {
        if (auto state = weak.lock()) state->refreshPending = true;
        return DetailLoad::Refresh;
    });
    rx::Observable<DetailLoad> live = rx::empty<DetailLoad>();
    if (services.depositEvents)
        live = services.depositEvents()
                   .filter([weak](const BVMarketSocketAmountModel& event) {
                       auto state = weak.lock();
                       return state && !state->id.isEmpty() && event.id == state->id;
                   })
                   .map([](const BVMarketSocketAmountModel&) { return DetailLoad::Live; });
    bag.insert(rx::merge(loads, pulls, live).flatMapLatest(fetch).subscribe([this, weak](const std::pair<DetailLoad, BVDepositRecordModel>& answer) {
        auto state = weak.lock();
        if (!state) return;
        state->order = answer.second;
        state->rows.accept(makeDetailRows(answer.second));
        if (std::exchange(state->refreshPending, false)) baseRefreshInputs.endHeaderRefresh.onNext(rx::Unit());
    }));

    bag.insert(input.thirdPayTrigger
                   .flatMapLatest([this, weak, services](const rx::Unit&) -> rx::Observable<BVThirdPayResultModel> {
                       auto state = weak.lock();
                       if (!state || !state->order) return rx::empty<BVThirdPayResultModel>();
                       return hudLoading.track(services.requests->requestJSON(BVEndpoint::thirdDepositInfo(state->order->id)).asObservable())
                           .map([](const sys::JSON& json) {
                               const BVDepositThirdPayInfoModel info(json);
                               return BVThirdPayResultModel{info.type == QLatin1String("app"), info.data, {}};
                           })
                           .catchError([](const rx::Error&) { return rx::empty<BVThirdPayResultModel>(); });
                   })
                   .subscribe([weak](const BVThirdPayResultModel& result) {
                       if (auto state = weak.lock()) state->payment.onNext(result);
                   }));

    return {d->rows.asObservable().filter([](const QList<BVDepositRecordDetailItemModel>& rows) { return !rows.isEmpty(); }),
            d->payment.asObservable()};
}
