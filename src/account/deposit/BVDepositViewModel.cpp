/*
 * Turns the deposit page's inputs into its outputs: it loads presets, methods and vouchers as one
 * set, keeps the chosen method, amount and voucher current, and submits a deposit on a tap. The
 * streams meet in transform: loads feed the methods, the vouchers and the lock on the button,
 * while deposit outcomes feed the voucher list and the two ways onward. A lost answer closes a
 * loop, as it locks the button and starts a quiet load whose success unlocks it. The subscription
 * order in transform matters, because the lock must see a lost answer before the load that follows
 * it.
 */
#include "account/deposit/BVDepositViewModel.h"

#include "base/model/BVBaseViewModelPrivate.h"
#include "account/deposit/BVDepositAdjustModel.h"
#include "account/deposit/BVDepositRules.h"
#include "account/deposit/BVDepositWayList.h"
#include "account/endpoints/BVAccountEndpoints.h"
#include "base/alert/BVToastService.h"
#include "base/model/ActivityIndicator.h"
#include "base/model/BVBaseRefresh.h"
#include "base/model/ErrorTracker.h"
#include "foundation/models/account/BVBillInfo.h"
#include "foundation/models/account/BVIpInfoModel.h"
#include "foundation/stores/BVCountryStore.h"
#include "foundation/stores/BVFundsStore.h"
#include "network/BVAPI.h"
#include "network/BVNetworkError.h"
#include "network/BVRecordRequests.h"
#include "network/BVRequestService.h"
#include "rx/MapTo.h"
#include "sys/BVOutsideServices.h"
#include "sys/FBEventTracker.h"
#include "sys/Localization.h"

BVDepositViewModel::Services BVDepositViewModel::Services::live() {
    Services s;
    s.requests = BVRequestService::app();
    s.toast = BVToastService::app();
    s.outside = &BVOutsideServices::shared();
    s.ipInfo = BVCountryStore::shared().ipInfo().asObservable();
    // The bill is read when the function is called, not when the services are built, so a deposit
    // is judged by the bill held at that moment.
    s.bill = [] { return BVFundsStore::shared().userBillInfo().value(); };
    s.trackDeposit = [](bool isFirst, double amount) { FBEventTracker::trackDeposit(isFirst, amount); };
    return s;
}

QString BVDepositViewModel::unconfirmedText() { return sys::localized(QStringLiteral("结果未确认，请查看入金记录")); }

struct BVDepositViewModel::Private : BVBaseViewModel::Private {
    Services services;
    std::shared_ptr<BVDepositDeviceRecord> device;
};

// The downcast holds because the constructor hands the base class a Private of this class.
BVDepositViewModel::Private* BVDepositViewModel::d_func() const { return static_cast<Private*>(viewModelPrivate()); }

BVDepositViewModel::BVDepositViewModel() : BVDepositViewModel(Services::live()) {}

BVDepositViewModel::BVDepositViewModel(Services services) : BVBaseViewModel(std::make_shared<Private>()) { d_func()->services = std::move(services); }

// Swapping in an empty bag disposes the subscriptions made in transform while the inherited
// loading, hudLoading and error still exist. Those streams hold plain pointers to them, so they
// must not outlive them.
BVDepositViewModel::~BVDepositViewModel() { setDisposeBag(rx::DisposeBag()); }

namespace {

using DepositWays = QList<BVDepositWayModel>;
using DepositVouchers = QList<BVDepositCouponsItemModel>;
using DepositVoucher = std::optional<BVDepositCouponsItemModel>;

// What starts a load of the page: the page itself and a retry (under the loading cover), a pull
// (whose end is told), or a lost deposit's answer (quietly).
enum class DepositLoadKind { counted, pulled, quiet };

// The three lists of one load; only a load whose three answers all arrived replaces them.
struct DepositLoad {
    BVDepositModel presets;
    DepositWays methods;
    DepositVouchers vouchers;
};

// What a tap reads when it comes.
struct DepositForm {
    // Empty until a load has brought a method that the selected indices can name; a tap before
    // that sends nothing.
    std::optional<BVDepositWayModel> way;
    QString amount;
    DepositVoucher voucher;
    // True from a lost answer until the next complete load; depositSent refuses the form
    // meanwhile, even if a tap gets past the disabled button.
    bool unsettled = false;
};

// What an accepted deposit leads to: the voucher it holds leaves the offer, then the app's
// checkout or the method's payment page.
struct DepositOutcome {
    // Set only in the first outcome of an accepted deposit, and empty there too when no voucher
    // was used. The checkout or the page comes in a separate, later outcome.
    std::optional<QString> spentVoucher;
    std::optional<BVDepositCheckoutOrder> checkout;
    std::optional<BVThirdPayResultModel> page;
};

// The vouchers on offer: a list replaces them, a spent one leaves them.
struct DepositVoucherStep {
    // When set, this replaces the whole offer and `spent` is ignored; when empty, `spent` names
    // the voucher to take out.
    std::optional<DepositVouchers> list;
    QString spent;
};
struct DepositOffer {
    DepositVouchers list;
    // False when a step removed nothing, so that the filter in depositOffer does not send the same
    // list out again.
    bool changed = true;
};

// Runs the three requests side by side and emits once, when the last of them has answered. If one
// fails, the whole load fails and the lists of the other two are dropped, so the page never mixes
// old and new lists.
rx::Observable<DepositLoad> depositLoad(const BVDepositViewModel::Services& s, DepositLoadKind kind, const ActivityIndicator* loading) {
    // Only a counted load goes through the activity indicator; pulled and quiet loads run the same
    // requests without raising it.
    const auto counted = [kind, loading](const auto& request) { return kind == DepositLoadKind::counted ? loading->track(request) : request; };
    BVRequestService& requests = *s.requests;
    return rx::combineLatest(counted(requestRecord<BVDepositModel>(requests, BVEndpoint::moneyList()).asObservable()),
                             counted(requestRecords<BVDepositWayModel>(requests, BVEndpoint::payList()).asObservable()),
                             counted(requestRecord<BVDepositCouponsModel>(requests, BVEndpoint::depositCoupon()).asObservable())
                                 .map([](const BVDepositCouponsModel& coupons) { return coupons.all_coupon; }),
                             [](const BVDepositModel& presets, const DepositWays& methods, const DepositVouchers& vouchers) {
                                 return DepositLoad{presets, methods, vouchers};
                             })
        .take(1);
}

// The deposit of the form, once it may go, and the payment page of a method without an in-app
// checkout. A deposit whose answer was lost may have gone through: the notice says so until
// tapped, and `lost` keeps the button off until the page's lists have loaded again (a voucher
// the deposit holds is then offered no more).
rx::Observable<DepositOutcome> depositSent(const BVDepositViewModel::Services& s, const BVDepositAdjustModel& device,
                                           const DepositForm& form, const ActivityIndicator* hud, const rx::PublishSubject<rx::Unit>& lost) {
    // An empty result completes at once, so a refused tap does not block the next one.
    if (!form.way || form.unsettled) return rx::empty<DepositOutcome>();
    const BVDepositWayModel way = *form.way;
    const QString amount = form.amount;
    std::optional<QString> couponId;
    // The id stays empty when the voucher does not apply to this amount. It is then neither sent
    // nor taken out of the offer afterwards.
    if (BVDepositRules::voucherApplies(form.voucher, amount)) couponId = form.voucher->id;
    std::optional<QString> bankCode;
    // A bank code goes along only when the index falls inside the method's bank list. The index
    // starts at 0 even for a method without banks; there 0 < 0 is false and no code is sent.
    if (way.bankSelectIndex >= 0 && way.bankSelectIndex < way.banklistArr.size()) bankCode = way.banklistArr.at(way.bankSelectIndex).code;
    const BVAPI api = BVEndpoint::depositSubmit(way.network, way.id, BVDepositRules::canonicalMoney(amount), way.currencySymbol,
                                           way.currency, BVDepositRules::convertedPrice(amount, way.moneyRate), couponId,
                                           device.idfa, device.idfv, device.adid, device.ipAddress, device.userAgent, bankCode);
    // Read before the request goes out, so the deposit being sent cannot change the bill it is
    // judged by.
    const bool first = BVDepositRules::isFirstDeposit(s.bill ? s.bill() : std::nullopt);
    const double amountValue = BVDepositRules::amountNumber(amount).value_or(DecimalNumber()).toDouble();
    // Each deposit sent is reported before its request, whatever its answer.
    if (s.trackDeposit) s.trackDeposit(first, amountValue);
    // From here on the server has accepted the order. The indicator covers this request and,
    // further down, the payment page lookup as well.
    return hud->track(requestRecord<BVDepositOrderModel>(*s.requests, api).asObservable()).flatMap([s, way, couponId, hud](const BVDepositOrderModel& answer) {
        const QString orderId = answer.orderId;
        // Emitted ahead of the checkout or the lookup, so the used voucher leaves the offer even
        // when the payment page cannot be fetched.
        const auto spent = rx::just(DepositOutcome{couponId, std::nullopt, std::nullopt});
        if (BVDepositRules::hasInAppCheckout(way.tag))
            return rx::concat(spent, rx::just(DepositOutcome{std::nullopt, BVDepositCheckoutOrder{orderId, way.tag, way.name}, std::nullopt}));
        // The lookup has its own catchError, which ends it without a page. Without it, a lookup
        // whose answer was lost would reach the outer handler and be treated as a lost deposit,
        // although the order was accepted.
        return rx::concat(spent, hud->track(requestRecord<BVDepositThirdPayInfoModel>(*s.requests, BVEndpoint::thirdDepositInfo(orderId)).asObservable())
                                     .map([way, orderId](const BVDepositThirdPayInfoModel& info) {
                                         BVThirdPayResultModel result;
                                         result.isApp = info.type == QLatin1String("app");
                                         result.url = info.data;
                                         result.orderId = orderId;
                                         // Collects the scheme of each channel of the method the
                                         // deposit was sent with, not of the one selected by the
                                         // time the answer arrives.
                                         for (const BVCryptoChannel& channel : way.channels) result.schemes.append(channel.scheme);
                                         return DepositOutcome{std::nullopt, std::nullopt, result};
                                     })
                                     .catchError([](const rx::Error&) { return rx::empty<DepositOutcome>(); }));
    }).catchError([s, lost](const rx::Error& e) {
        // Only an answer that was lost leaves the deposit in doubt. Other errors end it without an
        // outcome and without locking the button.
        if (BVNetworkError::answerLost(e)) {
            if (s.toast) s.toast->hold(BVToastService::Message, BVDepositViewModel::unconfirmedText());
            // Sent while this deposit still counts as running, so the button is locked before
            // flatMapFirst accepts another tap.
            lost.onNext(rx::Unit{});
        }
        // Ending empty instead of failing keeps the outer tap stream alive; an error passed on
        // would stop it, and later taps would do nothing.
        return rx::empty<DepositOutcome>();
    });
}

// The vouchers on offer. The page's inputs come first: its first voucher list (empty) comes
// before the load's; a voucher an accepted deposit holds leaves the offer.
rx::Observable<DepositVouchers> depositOffer(const rx::Observable<DepositVouchers>& couponsUpdate, const rx::Observable<DepositLoad>& loads,
                                             const rx::Observable<DepositOutcome>& outcomes) {
    return rx::merge(couponsUpdate.map([](const DepositVouchers& l) { return DepositVoucherStep{l, QString()}; }),
                     loads.map([](const DepositLoad& l) { return DepositVoucherStep{l.vouchers, QString()}; }),
                     outcomes.compactMap([](const DepositOutcome& o) { return o.spentVoucher; })
                         .map([](const QString& id) { return DepositVoucherStep{std::nullopt, id}; }))
        .scan(DepositOffer{{}, false}, [](const DepositOffer& offer, const DepositVoucherStep& step) {
            if (step.list) return DepositOffer{*step.list, true};
            DepositVouchers left = offer.list;
            // With vouchers A and B on offer, spending A leaves B and counts as a change. Spending
            // an id that is not in the list removes nothing, and the step is filtered out.
            const bool removed = left.removeIf([&step](const BVDepositCouponsItemModel& v) { return v.id == step.spent; }) > 0;
            return DepositOffer{left, removed};
        })
        .filter([](const DepositOffer& offer) { return offer.changed; })
        .map([](const DepositOffer& offer) { return offer.list; })
        .startWith(DepositVouchers())
        .shareReplay(1);
}

} // namespace

// Meant to be called once per view model: each call starts its own first load and adds its
// subscriptions to the same bag.
BVDepositViewModel::DepositOutput BVDepositViewModel::transform(const DepositInput& input) {
    auto* d = d_func();
    const Services s = d->services;
    rx::DisposeBag& bag = disposeBag();
    if (s.outside) d->device = std::make_shared<BVDepositDeviceRecord>(*s.outside, s.ipInfo);
    // The tap handler keeps its own shared reference, so the record lives as long as the stream
    // that reads it.
    const std::shared_ptr<BVDepositDeviceRecord> device = d->device;
    const ActivityIndicator* loadingIndicator = &loading;
    const ActivityIndicator* hudIndicator = &hudLoading;
    const ErrorTracker* errors = &error;
    const rx::Observer<rx::Unit> endHeader = baseRefreshInputs.endHeaderRefresh;
    const rx::PublishSubject<rx::Unit> lost;  // a deposit whose answer was lost

    // The page's loads, the first at once; a newer load abandons the one still running.
    const auto loads = rx::merge(rx::mapTo(reloadTrigger.asObservable(), DepositLoadKind::counted),
                                 rx::mapTo(baserefreshOutputs.headerRefreshRespond.asObservable(), DepositLoadKind::pulled),
                                 rx::mapTo(lost.asObservable(), DepositLoadKind::quiet))
                           .startWith(DepositLoadKind::counted)
                           .flatMapLatest([s, loadingIndicator, errors, endHeader](DepositLoadKind kind) {
                               return depositLoad(s, kind, loadingIndicator)
                                   .doOnNext([kind, endHeader](const DepositLoad&) {
                                       // The end of a pull is told only once all three lists are
                                       // there, just before they are passed on.
                                       if (kind == DepositLoadKind::pulled) endHeader.onNext(rx::Unit{});
                                   })
                                   .catchError([errors](const rx::Error& e) {
                                       // The error goes to the tracker and the load ends empty, so
                                       // the page keeps its previous lists and a later trigger can
                                       // still load. If this was the quiet load after a lost
                                       // answer, the button stays off until some later load
                                       // succeeds.
                                       errors->onError(e);
                                       return rx::empty<DepositLoad>();
                                   });
                           })
                           .shareReplay(1);
    // Off from a lost answer until the page's lists have loaded again.
    const auto unsettled = rx::merge(rx::mapTo(lost.asObservable(), true),
                                     rx::mapTo(loads, false))
                               .startWith(false)
                               .shareReplay(1);
    // A load already running when an answer is lost cannot unlock the button with older lists,
    // since the quiet load replaces it.
    bag.insert(unsettled.subscribe([](bool) {}));  // first: a lost answer reaches it before the load it starts

    const auto methods = loads.map([](const DepositLoad& l) { return l.methods; }).startWith(DepositWays()).shareReplay(1);
    // Index 0, 0, 0 picks the first method of the first row until the user chooses. The indices
    // are applied again to each new method list, so after a reload they may name another method.
    // When they name none, the filter drops the result and the previous choice stays.
    const auto chosen = rx::combineLatest(methods, input.selectWayIndex.startWith(WayIndex{0, 0, 0}),
                                          [](const DepositWays& ways, const WayIndex& index) {
                                              const auto [row, wayIndex, bank] = index;
                                              // A cheap early test, as there are never more rows
                                              // than methods. Three methods, two of them sharing a
                                              // group, make two rows: row 2 passes here, and
                                              // resolveSelectedWay turns it down.
                                              if (row < 0 || row >= ways.size()) return std::optional<BVDepositWayModel>();
                                              return resolveSelectedWay(ways, row, wayIndex, bank);
                                          })
                            .filter([](const std::optional<BVDepositWayModel>& way) { return way.has_value(); })
                            .startWith(std::nullopt)
                            .shareReplay(1);
    // The starting values here and in the other parts of the form let a tap find a complete form
    // from the beginning; withLatestFrom would drop it otherwise.
    const auto amount = input.depositAmountValue.startWith(QString()).shareReplay(1);
    const auto voucher = input.depositCouponModel.startWith(DepositVoucher()).shareReplay(1);

    // One deposit per confirmation: taps while one runs are dropped; it is never resent.
    const auto outcomes =
        input.payTrigger
            .withLatestFrom(rx::combineLatest(chosen, amount, voucher, unsettled,
                                              [](const auto& way, const QString& a, const DepositVoucher& v, bool off) {
                                                  return DepositForm{way, a, v, off};
                                              }))
            .flatMapFirst([s, device, hudIndicator, lost](const DepositForm& form) {
                // The device data is asked for at the tap, not when the streams are built. Without
                // a record, an empty model is sent.
                return depositSent(s, device ? device->current() : BVDepositAdjustModel{}, form, hudIndicator, lost);
            })
            .share();

    const auto vouchers = depositOffer(input.couponsUpdate, loads, outcomes);
    // The page's state runs from here on, whoever watches it.
    bag.insert(vouchers.subscribe([](const DepositVouchers&) {}));
    bag.insert(chosen.subscribe([](const std::optional<BVDepositWayModel>&) {}));
    // Outcomes are shared because the voucher offer, the checkout and the payment page all read
    // them. Unshared, each reader would react to the tap itself and submit its own deposit.
    bag.insert(outcomes.subscribe([](const DepositOutcome&) {}));

    // The values are matched to the fields of DepositOutput by position, so a change to the order
    // there must be made here too.
    return {loads.map([](const DepositLoad& l) { return l.presets; }).asDriverOnErrorComplete(),
            chosen.compactMap([](const std::optional<BVDepositWayModel>& way) { return way; }).asDriverOnErrorComplete(),
            vouchers.asDriverOnErrorComplete(),
            input.switchWayTrigger.withLatestFrom(methods).map(&makeWayListItems).asDriverOnErrorComplete(),
            rx::combineLatest(amount, unsettled, [](const QString& a, bool off) { return !off && BVDepositRules::reachesMinimum(a); })
                .asDriver(false),
            rx::combineLatest(amount, voucher, [](const QString& a, const DepositVoucher& v) {
                return std::pair{a, BVDepositRules::voucherApplies(v, a)};
            }).asDriver(std::pair<QString, bool>()),
            outcomes.compactMap([](const DepositOutcome& o) { return o.checkout; }).asDriverOnErrorComplete(),
            outcomes.compactMap([](const DepositOutcome& o) { return o.page; }).asDriverOnErrorComplete()};
}
