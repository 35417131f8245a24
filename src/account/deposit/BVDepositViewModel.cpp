#include "account/deposit/BVDepositViewModel.h"

#include "account/deposit/BVDepositAdjustModel.h"
#include "account/deposit/BVDepositRules.h"
#include "account/deposit/BVDepositWayList.h"
#include "account/endpoints/BVAccountEndpoints.h"
#include "base/alert/BVToastService.h"
#include "foundation/records/BVBillInfo.h"
#include "foundation/records/BVIpInfoModel.h"
#include "foundation/stores/BVCountryStore.h"
#include "foundation/stores/BVFundsStore.h"
#include "network/BVAPI.h"
#include "network/BVNetworkError.h"
#include "network/BVRequestService.h"
#include "sys/BVOutsideServices.h"
#include "sys/FBEventTracker.h"
#include "sys/JSON.h"
#include "sys/Localization.h"

BVDepositViewModel::Services BVDepositViewModel::Services::live() {
    Services s;
    s.requests = BVRequestService::app();
    s.toast = BVToastService::app();
    s.outside = &BVOutsideServices::shared();
    s.ipInfo = BVCountryStore::shared().ipInfo().asObservable();
    s.bill = [] { return BVFundsStore::shared().userBillInfo().value(); };
    s.trackDeposit = [](bool isFirst, double amount) { FBEventTracker::trackDeposit(isFirst, amount); };
    return s;
}

QString BVDepositViewModel::unconfirmedText() { return sys::localized(QStringLiteral("结果未确认，请查看入金记录")); }

struct BVDepositViewModel::Private {
    Services services;
    std::unique_ptr<BVDepositDeviceRecord> device;

    rx::BehaviorRelay<std::optional<BVDepositModel>> presets{std::nullopt};
    rx::BehaviorRelay<QList<BVDepositWayModel>> methods{{}};
    rx::BehaviorRelay<QList<BVDepositCouponsItemModel>> vouchers{{}};
    rx::PublishRelay<QList<BVDepositWayListItem>> rows;
    rx::BehaviorRelay<bool> payEnabled{false};
    rx::BehaviorRelay<std::optional<BVDepositWayModel>> chosen{std::nullopt};
    rx::BehaviorRelay<std::pair<QString, bool>> arrival{{QString(), false}};
    rx::PublishRelay<BVDepositCheckoutOrder> submitted;
    rx::PublishRelay<BVThirdPayResultModel> paymentPage;

    WayIndex index{0, 0, 0};
    QString amount;
    // A deposit's answer was lost: until a load of the page has answered, nobody knows whether it
    // went through (and holds its voucher), so the pay button stays off.
    bool unsettled = false;
    std::optional<BVDepositCouponsItemModel> voucher;

    // The running load (abandoned by a newer one) and the running deposit.
    rx::DisposeBag load;
    int loadGeneration = 0;

    void chooseMethod() {
        const QList<BVDepositWayModel> ways = methods.value();
        const auto [row, wayIndex, bank] = index;
        if (ways.isEmpty() || row < 0 || row >= ways.size()) return;
        if (auto way = resolveSelectedWay(ways, row, wayIndex, bank)) chosen.accept(*way);
    }
    void updatePayEnabled() { payEnabled.accept(!unsettled && BVDepositRules::reachesMinimum(amount)); }
    void updateArrival() { arrival.accept({amount, BVDepositRules::voucherApplies(voucher, amount)}); }
    // The server holds a voucher for the deposit that used it: it is on offer no more.
    void dropVoucher(const QString& id) {
        QList<BVDepositCouponsItemModel> left = vouchers.value();
        if (left.removeIf([&id](const BVDepositCouponsItemModel& v) { return v.id == id; }) > 0) vouchers.accept(left);
    }
};

BVDepositViewModel::BVDepositViewModel() : BVDepositViewModel(Services::live()) {}

BVDepositViewModel::BVDepositViewModel(Services services) : d(std::make_shared<Private>()) { d->services = std::move(services); }

BVDepositViewModel::~BVDepositViewModel() {
    d->load = rx::DisposeBag();
    setDisposeBag(rx::DisposeBag());
}

namespace {

struct DepositLoadResult {
    std::optional<BVDepositModel> presets;
    std::optional<QList<BVDepositWayModel>> methods;
    std::optional<QList<BVDepositCouponsItemModel>> vouchers;
    bool failed = false;
    bool complete() const { return presets && methods && vouchers; }
};

QList<BVDepositWayModel> depositWays(const QList<sys::JSON>& list) {
    QList<BVDepositWayModel> ways;
    ways.reserve(list.size());
    for (const sys::JSON& element : list) ways.append(BVDepositWayModel(element));
    return ways;
}

} // namespace

BVDepositViewModel::DepositOutput BVDepositViewModel::transform(const DepositInput& input) {
    const std::shared_ptr<Private> p = d;
    rx::DisposeBag& bag = disposeBag();
    if (p->services.outside) p->device = std::make_unique<BVDepositDeviceRecord>(*p->services.outside, p->services.ipInfo);
    const ActivityIndicator* loadingIndicator = &loading;
    const ActivityIndicator* hudIndicator = &hudLoading;
    const ErrorTracker* errors = &error;
    const rx::Observer<rx::Unit> endHeader = baseRefreshInputs.endHeaderRefresh;
    const std::weak_ptr<Private> weak = p;

    // The three lists together: only a load whose three answers all arrived replaces them. A new
    // load abandons the one still running.
    const auto startLoad = [weak, loadingIndicator, errors, endHeader](bool counted, bool fromRefresh) {
        const auto p = weak.lock();
        if (!p) return;
        p->load = rx::DisposeBag();
        const int generation = ++p->loadGeneration;
        auto result = std::make_shared<DepositLoadResult>();
        const auto finish = [weak, generation, result, endHeader, fromRefresh] {
            const auto p = weak.lock();
            if (!p || generation != p->loadGeneration || !result->complete()) return;
            p->presets.accept(*result->presets);
            p->methods.accept(*result->methods);
            p->vouchers.accept(*result->vouchers);
            p->chooseMethod();
            if (std::exchange(p->unsettled, false)) p->updatePayEnabled();
            if (fromRefresh) endHeader.onNext(rx::Unit{});
        };
        const auto failed = [result, errors](const rx::Error& e) {
            if (std::exchange(result->failed, true)) return;
            errors->onError(e);
        };
        const auto track = [counted, loadingIndicator](const auto& observable) {
            return counted ? loadingIndicator->track(observable) : observable;
        };
        BVRequestService& requests = *p->services.requests;
        p->load.insert(track(requests.requestJSON(BVEndpoint::moneyList()).asObservable())
                           .subscribe([result, finish](const sys::JSON& json) { result->presets = BVDepositModel(json); finish(); },
                                      failed));
        p->load.insert(track(requests.requestList(BVEndpoint::payList()).asObservable())
                           .subscribe([result, finish](const QList<sys::JSON>& list) { result->methods = depositWays(list); finish(); },
                                      failed));
        p->load.insert(track(requests.requestJSON(BVEndpoint::depositCoupon()).asObservable())
                           .subscribe([result, finish](const sys::JSON& json) { result->vouchers = BVDepositCouponsModel(json).all_coupon; finish(); },
                                      failed));
    };

    bag.insert(input.couponsUpdate.subscribe([p](const QList<BVDepositCouponsItemModel>& list) { p->vouchers.accept(list); }));
    bag.insert(input.switchWayTrigger.subscribe([p](const rx::Unit&) { p->rows.accept(makeWayListItems(p->methods.value())); }));
    bag.insert(input.selectWayIndex.subscribe([p](const WayIndex& index) {
        p->index = index;
        p->chooseMethod();
    }));
    bag.insert(input.depositAmountValue.subscribe([p](const QString& amount) {
        p->amount = amount;
        p->updatePayEnabled();
        p->updateArrival();
    }));
    bag.insert(input.depositCouponModel.subscribe([p](const std::optional<BVDepositCouponsItemModel>& voucher) {
        p->voucher = voucher;
        p->updateArrival();
    }));

    // The page's inputs are bound first: its first voucher list (empty) comes before the load's.
    startLoad(true, false);
    bag.insert(reloadTrigger.asObservable().subscribe([startLoad](const rx::Unit&) { startLoad(true, false); }));
    bag.insert(baserefreshOutputs.headerRefreshRespond.asObservable().subscribe([startLoad](const rx::Unit&) { startLoad(false, true); }));

    // One deposit per confirmation: taps while one runs are dropped.
    const auto deposit = [weak, hudIndicator, startLoad](const rx::Unit&) -> rx::Observable<rx::Unit> {
        const auto p = weak.lock();
        if (!p || !p->chosen.value() || p->unsettled) return rx::empty<rx::Unit>();
        const BVDepositWayModel way = *p->chosen.value();
        const QString amount = p->amount;
        const BVDepositAdjustModel device = p->device ? p->device->current() : BVDepositAdjustModel{};
        std::optional<QString> couponId;
        if (BVDepositRules::voucherApplies(p->voucher, amount)) couponId = p->voucher->id;
        std::optional<QString> bankCode;
        if (way.bankSelectIndex >= 0 && way.bankSelectIndex < way.banklistArr.size()) bankCode = way.banklistArr.at(way.bankSelectIndex).code;
        const BVAPI api = BVEndpoint::depositSubmit(way.network, way.id, BVDepositRules::canonicalMoney(amount), way.currencySymbol,
                                               way.currency, BVDepositRules::convertedPrice(amount, way.moneyRate), couponId,
                                               device.idfa, device.idfv, device.adid, device.ipAddress, device.userAgent, bankCode);
        const bool first = BVDepositRules::isFirstDeposit(p->services.bill ? p->services.bill() : std::nullopt);
        const double amountValue = BVDepositRules::amountNumber(amount).value_or(DecimalNumber()).toDouble();
        const Services services = p->services;
        return hudIndicator->track(services.requests->requestJSON(api).asObservable())
            .flatMap([weak, way, first, amountValue, couponId, hudIndicator, services](const sys::JSON& answer) -> rx::Observable<rx::Unit> {
                const auto p = weak.lock();
                if (!p) return rx::empty<rx::Unit>();
                if (services.trackDeposit) services.trackDeposit(first, amountValue);
                if (couponId) p->dropVoucher(*couponId);
                const QString orderId = answer["orderid"].stringValue();
                if (BVDepositRules::hasInAppCheckout(way.tag)) {
                    p->submitted.accept({orderId, way.tag, way.name});
                    return rx::empty<rx::Unit>();
                }
                // The payment page of the method the deposit was sent with.
                return hudIndicator->track(services.requests->requestJSON(BVEndpoint::thirdDepositInfo(orderId)).asObservable())
                    .map([weak, way, orderId](const sys::JSON& page) {
                        const auto p = weak.lock();
                        if (!p) return rx::Unit{};
                        const BVDepositThirdPayInfoModel info(page);
                        BVThirdPayResultModel result;
                        result.isApp = info.type == QLatin1String("app");
                        result.url = info.data;
                        result.orderId = orderId;
                        for (const BVCryptoChannel& channel : way.channels) result.schemes.append(channel.scheme);
                        p->paymentPage.accept(result);
                        return rx::Unit{};
                    })
                    .catchError([](const rx::Error&) { return rx::empty<rx::Unit>(); });
            })
            // A deposit whose answer was lost may have gone through: the notice says so until tapped,
            // and the button stays off until the page's lists have loaded again (a voucher the
            // deposit holds is then offered no more).
            .catchError([weak, startLoad](const rx::Error& e) {
                const auto p = weak.lock();
                if (!p || !BVNetworkError::answerLost(e)) return rx::empty<rx::Unit>();
                p->unsettled = true;
                p->updatePayEnabled();
                if (p->services.toast) p->services.toast->hold(BVToastService::Message, unconfirmedText());
                startLoad(false, false);
                return rx::empty<rx::Unit>();
            });
    };
    bag.insert(input.payTrigger.flatMapFirst(deposit).subscribe([](const rx::Unit&) {}));

    return {p->presets.asDriver().compactMap([](const std::optional<BVDepositModel>& m) { return m; }),
            p->chosen.asDriver().compactMap([](const std::optional<BVDepositWayModel>& m) { return m; }),
            p->vouchers.asDriver(),
            p->rows.asDriver(),
            p->payEnabled.asDriver(),
            p->arrival.asDriver(),
            p->submitted.asDriver(),
            p->paymentPage.asDriver()};
}
