#include "account/withdraw/BVWithdrawFundsViewModel.h"

#include "base/model/BVBaseViewModelPrivate.h"
#include "account/endpoints/BVAccountEndpoints.h"
#include "account/keys/BVAccountNotificationNames.h"
#include "account/withdraw/BVWithdrawRules.h"
#include "base/alert/BVToastService.h"
#include "base/model/ActivityIndicator.h"
#include "base/model/BVBaseRefresh.h"
#include "base/model/ErrorTracker.h"
#include "foundation/device/BVClock.h"
#include "foundation/models/account/BVBillInfo.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/stores/BVFundsStore.h"
#include "foundation/stores/BVSessionStore.h"
#include "network/BVAPI.h"
#include "network/BVNetworkError.h"
#include "network/BVRequestService.h"
#include "rx/MainScheduler.h"
#include "rx/MapTo.h"
#include "rx/Scheduler.h"
#include "socket/endpoints/BVSocketEndpoints.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"

QString BVWithdrawFundsViewModel::unconfirmedText() { return sys::localized(QStringLiteral("结果未确认，请查看出金记录")); }

struct BVWithdrawFundsViewModel::Private : BVBaseViewModel::Private {
    Services services;
};

BVWithdrawFundsViewModel::Services BVWithdrawFundsViewModel::Services::live() {
    Services s;
    s.requests = BVRequestService::app();
    s.toast = BVToastService::app();
    s.clock = BVClock::app();
    s.mainScheduler = rx::MainScheduler::instance();
    s.user = BVSessionStore::shared().userModel().asObservable();
    s.storeUser = [](const BVUserModel& user) { BVSessionStore::shared().userModel().accept(user); };
    s.bill = BVFundsStore::shared().userBillInfo().asObservable();
    s.storeBill = [](const BVBillInfo& bill) { BVFundsStore::shared().userBillInfo().accept(bill); };
    s.notifications = &sys::NotificationCenter::defaultCenter();
    return s;
}

BVWithdrawFundsViewModel::Private* BVWithdrawFundsViewModel::d_func() const { return static_cast<Private*>(viewModelPrivate()); }

BVWithdrawFundsViewModel::BVWithdrawFundsViewModel() : BVWithdrawFundsViewModel(Services::live()) {}

BVWithdrawFundsViewModel::BVWithdrawFundsViewModel(Services services) : BVBaseViewModel(std::make_shared<Private>()) {
    auto* d = d_func();
    d->services = std::move(services);
}

BVWithdrawFundsViewModel::~BVWithdrawFundsViewModel() { setDisposeBag(rx::DisposeBag()); }

namespace {

using WithdrawServices = BVWithdrawFundsViewModel::Services;
using Wallet = std::optional<BVWithdrawalUserWallets>;
using MethodList = QList<BVWithdrawalManagerModel>;

// What starts a load of the list: the page (under the loading cover), a pull (whose end is told),
// or a lost withdrawal's answer (quietly).
enum class WithdrawLoad { counted, pulled, quiet };

// What a tap reads when it comes.
struct WithdrawForm {
    QString amount;
    QString available;
    Wallet wallet;
    bool enabled = false;
};

// What the list's loads report to: the loading cover, the error view and the pull's end.
struct WithdrawLoadTrackers {
    const ActivityIndicator* loading;
    const ErrorTracker* errors;
    rx::Observer<rx::Unit> endHeader;
};

// One load of the list: counted loads under the loading cover, a pull's end told once it has come.
rx::Observable<MethodList> withdrawList(const WithdrawServices& s, WithdrawLoad kind, const WithdrawLoadTrackers& trackers) {
    auto request = trackers.errors->track(s.requests->requestList(BVEndpoint::withdrawalMethods()).asObservable());
    if (kind == WithdrawLoad::counted) request = trackers.loading->track(request);
    const rx::Observer<rx::Unit> endHeader = trackers.endHeader;
    return request.map(&withdrawalMethodList)
        .doOnNext([kind, endHeader](const MethodList&) {
            if (kind == WithdrawLoad::pulled) endHeader.onNext(rx::Unit{});
        })
        .catchError([](const rx::Error&) { return rx::empty<MethodList>(); });
}

// The loaded lists: a newer load abandons the one still running.
rx::Observable<MethodList> withdrawLists(const WithdrawServices& s, const rx::Observable<WithdrawLoad>& loads,
                                         const WithdrawLoadTrackers& trackers) {
    return loads.flatMapLatest([s, trackers](WithdrawLoad kind) { return withdrawList(s, kind, trackers); }).share();
}

bool hasWithdrawAccount(const MethodList& list) {
    return std::any_of(list.begin(), list.end(), [](const BVWithdrawalManagerModel& kind) { return !kind.userWallets.isEmpty(); });
}

QString walletCurrency(const Wallet& wallet) { return wallet ? wallet->currencyCode : QString(); }

std::pair<QString, QString> walletRate(const Wallet& wallet) {
    return wallet ? std::pair{wallet->currencyRate, wallet->currencyCode} : std::pair{QString(), QString()};
}

QString receivedForWallet(const QString& amount, const Wallet& wallet) {
    return BVWithdrawRules::receiveMoney(amount, wallet ? wallet->currencyRate : QString());
}

// The hold for a list and a user, evaluated now and again when a hold in force ends.
rx::Observable<BVWithdrawRules::Hold> withdrawHold(const WithdrawServices& s, const MethodList& list,
                                                   const std::optional<BVUserModel>& user) {
    const auto walletChange = latestWalletChange(list);
    if (!user || !walletChange) return rx::just(BVWithdrawRules::Hold{});
    const qint64 now = s.clock ? s.clock->secondsSinceEpoch() : 0;
    const BVWithdrawRules::Hold hold = BVWithdrawRules::evaluateHold(walletChange, user->passwordUpdatetime, now);
    if (!hold.endsAt || !s.mainScheduler) return rx::just(hold);
    const qint64 waitSeconds = std::max<qint64>(1, *hold.endsAt - now + 1);
    return rx::concat(rx::just(hold), rx::timer(rx::Duration(waitSeconds * 1000), s.mainScheduler)
                                          .flatMap([s, list, user](int) { return withdrawHold(s, list, user); }));
}

// The bill, stored when it answers, also after the page has gone (the request keeps its own
// subscription); the stream tells the page once it is stored and ends quietly on a failure.
rx::Observable<rx::Unit> storedWithdrawBill(const WithdrawServices& s) {
    return rx::Observable<rx::Unit>::create([s](const rx::Observer<rx::Unit>& page) {
        s.requests->requestJSON(BVEndpoint::userBill()).asObservable().subscribe(
            [s, page](const sys::JSON& json) {
                if (s.storeBill) s.storeBill(BVBillInfo(json));
                page.onNext(rx::Unit{});
                page.onCompleted();
            },
            [page](const rx::Error&) { page.onCompleted(); });
        return rx::Disposable();
    });
}

// Sends the account as the default; the answer reaches the store also after the page has gone,
// unless a newer default was sent meanwhile. A refusal changes nothing.
void sendWithdrawDefault(const WithdrawServices& s, const QString& id, const std::shared_ptr<QString>& newest) {
    *newest = id;
    const auto store = s.storeUser;
    const auto user = s.user;
    s.requests->requestJSON(BVEndpoint::updateDefaultWithdrawalMethods(id)).asObservable().subscribe(
        [store, user, newest, id](const sys::JSON&) {
            if (*newest != id || !store) return;
            user.take(1).subscribe([store, id](const std::optional<BVUserModel>& current) {
                if (!current) return;
                BVUserModel changed = *current;
                changed.defaultWalletId = id;
                store(changed);
            });
        },
        [](const rx::Error&) {});
}

// The chosen account becomes the default once per change of the choice (none, or another
// account's id); a refused one is tried again only when another choice has come between.
rx::Disposable storeWithdrawDefaults(const WithdrawServices& s, const rx::Observable<Wallet>& chosen) {
    const auto newestDefault = std::make_shared<QString>();
    return chosen.map([](const Wallet& w) { return w ? std::optional(w->id) : std::optional<QString>(); })
        .distinctUntilChanged()
        .compactMap([](const std::optional<QString>& id) { return id; })
        .subscribe([s, newestDefault](const QString& id) { sendWithdrawDefault(s, id, newestDefault); });
}

// One withdrawal of the form, once it passes; the bill is reloaded after it.
rx::Observable<rx::Unit> withdrawalSent(const WithdrawServices& s, const WithdrawForm& form, const ActivityIndicator* hudIndicator,
                                        const rx::PublishSubject<rx::Unit>& lost) {
    if (!BVWithdrawRules::isAvailable(form.amount, form.available)) {
        if (s.toast) s.toast->show(BVToastService::Message, sys::localized(QStringLiteral("可出金金额不足")));
        return rx::empty<rx::Unit>();
    }
    if (!form.wallet || !form.enabled) return rx::empty<rx::Unit>();
    const BVAPI api = BVEndpoint::withdrawalSubmit(form.wallet->id, BVWithdrawRules::canonicalMoney(form.amount),
                                              BVWithdrawRules::convertedPrice(form.amount, form.wallet->currencyRate));
    return hudIndicator->track(s.requests->requestJSON(api).asObservable())
        .map([s](const sys::JSON&) {
            storedWithdrawBill(s).subscribe([](const rx::Unit&) {});
            return rx::Unit{};
        })
        // A withdrawal whose answer was lost may have gone through: the notice says so
        // until tapped, its amount leaves the field, and the button stays off until
        // the bill and the page have loaded again.
        .catchError([s, lost](const rx::Error& e) {
            if (BVNetworkError::answerLost(e)) {
                if (s.toast) s.toast->hold(BVToastService::Message, BVWithdrawFundsViewModel::unconfirmedText());
                lost.onNext(rx::Unit{});
            }
            return rx::empty<rx::Unit>();
        });
}

} // namespace

BVWithdrawFundsViewModel::WithdrawFundsOutput BVWithdrawFundsViewModel::transform(const WithdrawFundsInput& input) {
    auto* d = d_func();
    const Services s = d->services;
    rx::DisposeBag& bag = disposeBag();
    const ActivityIndicator* hudIndicator = &hudLoading;
    // A withdrawal whose answer was lost, and the bill reloaded after it.
    const rx::PublishSubject<rx::Unit> lost, settled;

    // The list: the loads, and the notification's list in place of the loaded one.
    const auto loaded = withdrawLists(s,
                                      rx::merge(rx::mapTo(input.getData, WithdrawLoad::counted),
                                                rx::mapTo(reloadTrigger.asObservable(), WithdrawLoad::counted),
                                                rx::mapTo(baserefreshOutputs.headerRefreshRespond.asObservable(), WithdrawLoad::pulled),
                                                rx::mapTo(lost.asObservable(), WithdrawLoad::quiet)),
                                      {&loading, &error, baseRefreshInputs.endHeaderRefresh});
    const auto methods = rx::merge(loaded, s.notifications->observe(BVNotificationName::updateWithdrawalMethod).map(&methodList))
                             .startWith(MethodList())
                             .shareReplay(1);
    // The user once known; a later empty value keeps the last one.
    const auto user = s.user.scan(std::optional<BVUserModel>(), [](const auto& last, const auto& next) { return next ? next : last; });
    // The user's default (else the first account) once the user is known, or a pick by hand.
    const auto chosen = rx::merge(rx::combineLatest(methods, user.filter([](const auto& u) { return u.has_value(); }), &pickSelectedWallet),
                                  input.selectCallIndex.map([](const BVWithdrawalUserWallets& w) { return Wallet(w); }))
                            .startWith(Wallet())
                            .shareReplay(1);
    const auto hold = rx::combineLatest(methods, user)
                          .flatMapLatest([s](const auto& pair) { return withdrawHold(s, std::get<0>(pair), std::get<1>(pair)); })
                          .shareReplay(1);
    const auto allowWithdraw = hold.map([](const BVWithdrawRules::Hold& h) { return h.allowWithdraw; });
    // Off from a lost answer until the bill has loaded again.
    const auto unsettled = rx::merge(rx::mapTo(lost.asObservable(), true), rx::mapTo(settled.asObservable(), false)).startWith(false).shareReplay(1);
    rx::keepRunning(bag, unsettled);  // first: a lost answer reaches it before the loads it starts
    const auto amount = rx::merge(input.amount, rx::mapTo(lost.asObservable(), QString())).startWith(QString()).shareReplay(1);
    const auto buttonEnable = rx::combineLatest(amount, chosen, allowWithdraw, unsettled,
                                                [](const QString& a, const Wallet& w, bool allowed, bool off) {
                                                    return !off && BVWithdrawRules::reachesMinimum(a) && w && allowed;
                                                })
                                  .shareReplay(1);
    const auto userAmount = s.bill.compactMap([](const std::optional<BVBillInfo>& b) { return b ? std::optional(b->amount) : std::nullopt; })
                                .startWith(QString())
                                .shareReplay(1);

    bag.insert(storeWithdrawDefaults(s, chosen));

    // After a lost answer the bill is loaded, and again after each list load until one answers.
    bag.insert(rx::merge(lost.asObservable(), loaded.withLatestFrom(unsettled).filter([](bool off) { return off; }).mapToUnit())
                   .flatMap([s](const rx::Unit&) { return storedWithdrawBill(s); })
                   .bind(settled));

    // One withdrawal per confirmation: taps while one runs are dropped; it is never resent.
    const auto submitted =
        input.submitTrigger
            .withLatestFrom(rx::combineLatest(amount, userAmount, chosen, buttonEnable,
                                              [](const QString& a, const QString& available, const Wallet& w, bool on) {
                                                  return WithdrawForm{a, available, w, on};
                                              }))
            .flatMapFirst([s, hudIndicator, lost](const WithdrawForm& form) { return withdrawalSent(s, form, hudIndicator, lost); })
            .share();
    rx::keepRunning(bag, submitted, buttonEnable, hold);  // the page's state runs from here on, whoever watches it

    return {hold.map([](const BVWithdrawRules::Hold& h) { return h.warning; }).asDriver(QString()),
            allowWithdraw.asDriver(false),
            methods.map(&hasWithdrawAccount).asDriver(false),
            chosen.asDriver(Wallet()),
            rx::merge(input.addMethod, input.changeMethod).withLatestFrom(methods).asDriverOnErrorComplete(),
            buttonEnable.asDriver(false),
            chosen.map(&walletCurrency).asDriver(QString()),
            rx::combineLatest(amount, chosen, &receivedForWallet).asDriver(QStringLiteral("0")),
            chosen.map(&walletRate).asDriver(std::pair<QString, QString>()),
            amount.map(&BVWithdrawRules::below).asDriver(true),
            userAmount.asDriver(QString()),
            submitted.asDriverOnErrorComplete(),
            lost.asObservable().asDriverOnErrorComplete()};
}
