#include "account/withdraw/BVWithdrawFundsViewModel.h"

#include "account/endpoints/BVAccountEndpoints.h"
#include "account/withdraw/BVWithdrawRules.h"
#include "base/alert/BVToastService.h"
#include "foundation/device/BVClock.h"
#include "foundation/keys/BVNotificationName.h"
#include "foundation/records/BVBillInfo.h"
#include "foundation/records/BVUserModel.h"
#include "network/BVAPI.h"
#include "network/BVNetworkError.h"
#include "network/BVRequestService.h"
#include "rx/Scheduler.h"
#include "socket/endpoints/BVSocketEndpoints.h"
#include "sys/JSON.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"

QString BVWithdrawFundsViewModel::unconfirmedText() { return sys::localized(QStringLiteral("结果未确认，请查看出金记录")); }

struct BVWithdrawFundsViewModel::Private {
    Services services;

    rx::BehaviorRelay<QList<BVWithdrawalManagerModel>> methods{{}};
    rx::BehaviorRelay<std::optional<BVWithdrawalUserWallets>> chosen{std::nullopt};
    rx::BehaviorRelay<QString> warning{QString()};
    rx::BehaviorRelay<bool> allowWithdraw{false};
    rx::BehaviorRelay<bool> hasMethod{false};
    rx::PublishRelay<QList<BVWithdrawalManagerModel>> pushMethods;
    rx::BehaviorRelay<bool> buttonEnable{false};
    rx::BehaviorRelay<QString> currencySymbol{QString()};
    rx::BehaviorRelay<QString> receiveMoney{QStringLiteral("0")};
    rx::BehaviorRelay<std::pair<QString, QString>> rateValue{{QString(), QString()}};
    rx::BehaviorRelay<bool> below{true};
    rx::BehaviorRelay<QString> userAmount{QString()};
    rx::PublishRelay<rx::Unit> submitSuccess;
    rx::PublishRelay<rx::Unit> clearAmount;
    // A withdrawal's answer was lost: until the bill has loaded again nobody knows whether it went
    // through, so the button stays off.
    bool unsettled = false;

    std::optional<BVUserModel> user;
    QString amount;
    QString storedDefaultId;  // the last account sent as the default
    int defaultGeneration = 0;
    std::shared_ptr<int> defaultGenerations = std::make_shared<int>(0);  // the newest default request
    std::shared_ptr<std::optional<BVUserModel>> latestUser = std::make_shared<std::optional<BVUserModel>>();

    rx::DisposeBag load;
    int loadGeneration = 0;
    rx::Disposable holdTimer;

    void updateAmountOutputs() {
        const auto& wallet = chosen.value();
        const QString rate = wallet ? wallet->currencyRate : QString();
        below.accept(BVWithdrawRules::below(amount));
        receiveMoney.accept(BVWithdrawRules::receiveMoney(amount, rate));
        buttonEnable.accept(!unsettled && BVWithdrawRules::reachesMinimum(amount) && wallet && allowWithdraw.value());
    }
    // Loads the bill after a lost answer; once it has answered (and is stored) the page says where
    // the money stands and the button follows the amount again. A failed load keeps it off until
    // the next load of the page (a pull, a retry) tries again.
    static void settle(const std::weak_ptr<Private>& weak) {
        const auto p = weak.lock();
        if (!p || !p->unsettled) return;
        const auto storeBill = p->services.storeBill;
        p->services.requests->requestJSON(BVEndpoint::userBill()).asObservable().subscribe(
            [weak, storeBill](const sys::JSON& json) {
                if (storeBill) storeBill(BVBillInfo(json));
                const auto page = weak.lock();
                if (!page || !std::exchange(page->unsettled, false)) return;
                page->updateAmountOutputs();
            },
            [](const rx::Error&) {});
    }
    // Evaluates the hold now, and again when a hold in force ends.
    static void evaluateHold(const std::weak_ptr<Private>& weak) {
        const auto p = weak.lock();
        if (!p) return;
        p->holdTimer.dispose();
        const auto walletChange = latestWalletChange(p->methods.value());
        if (!p->user || !walletChange) {
            p->warning.accept(QString());
            p->allowWithdraw.accept(false);
            p->updateAmountOutputs();
            return;
        }
        const qint64 now = p->services.clock ? p->services.clock->secondsSinceEpoch() : 0;
        const BVWithdrawRules::Hold hold = BVWithdrawRules::evaluateHold(walletChange, p->user->passwordUpdatetime, now);
        p->warning.accept(hold.warning);
        p->allowWithdraw.accept(hold.allowWithdraw);
        p->updateAmountOutputs();
        if (hold.endsAt && p->services.mainScheduler) {
            const qint64 waitSeconds = std::max<qint64>(1, *hold.endsAt - now + 1);
            p->holdTimer = p->services.mainScheduler->scheduleAfter(rx::Duration(waitSeconds * 1000), [weak] { evaluateHold(weak); });
        }
    }
    void choose(const std::optional<BVWithdrawalUserWallets>& wallet) {
        chosen.accept(wallet);
        currencySymbol.accept(wallet ? wallet->currencyCode : QString());
        rateValue.accept(wallet ? std::pair{wallet->currencyRate, wallet->currencyCode} : std::pair{QString(), QString()});
        updateAmountOutputs();
    }
};

BVWithdrawFundsViewModel::BVWithdrawFundsViewModel() : BVWithdrawFundsViewModel(Services::live()) {}

BVWithdrawFundsViewModel::BVWithdrawFundsViewModel(Services services) : d(std::make_shared<Private>()) {
    d->services = std::move(services);
}

BVWithdrawFundsViewModel::~BVWithdrawFundsViewModel() {
    d->holdTimer.dispose();
    d->load = rx::DisposeBag();
    setDisposeBag(rx::DisposeBag());
}

BVWithdrawFundsViewModel::WithdrawFundsOutput BVWithdrawFundsViewModel::transform(const WithdrawFundsInput& input) {
    const std::shared_ptr<Private> p = d;
    const std::weak_ptr<Private> weak = p;
    rx::DisposeBag& bag = disposeBag();
    const ActivityIndicator* loadingIndicator = &loading;
    const ActivityIndicator* hudIndicator = &hudLoading;
    const ErrorTracker* errors = &error;
    const rx::Observer<rx::Unit> endHeader = baseRefreshInputs.endHeaderRefresh;

    // A new list: the chosen account (once the user is known), the flag and the hold.
    const auto listChanged = [weak] {
        const auto p = weak.lock();
        if (!p) return;
        const QList<BVWithdrawalManagerModel> list = p->methods.value();
        p->hasMethod.accept(std::any_of(list.begin(), list.end(), [](const auto& kind) { return !kind.userWallets.isEmpty(); }));
        if (p->user) p->choose(pickSelectedWallet(list, p->user));
        Private::evaluateHold(weak);
    };

    // The list: a newer load abandons the one still running.
    const auto startLoad = [weak, loadingIndicator, errors, endHeader, listChanged](bool counted, bool fromRefresh) {
        const auto p = weak.lock();
        if (!p) return;
        p->load = rx::DisposeBag();
        const int generation = ++p->loadGeneration;
        auto request = p->services.requests->requestList(BVEndpoint::withdrawalMethods()).asObservable();
        if (counted) request = loadingIndicator->track(request);
        p->load.insert(request.subscribe(
            [weak, generation, endHeader, fromRefresh, listChanged](const QList<sys::JSON>& list) {
                const auto p = weak.lock();
                if (!p || generation != p->loadGeneration) return;
                p->methods.accept(withdrawalMethodList(list));
                listChanged();
                Private::settle(weak);
                if (fromRefresh) endHeader.onNext(rx::Unit{});
            },
            [errors](const rx::Error& e) { errors->onError(e); }));
    };

    bag.insert(p->services.user.subscribe([weak, listChanged](const std::optional<BVUserModel>& user) {
        const auto p = weak.lock();
        if (!p || !user) return;
        p->user = user;
        *p->latestUser = user;
        listChanged();
    }));
    bag.insert(p->services.bill.subscribe([weak](const std::optional<BVBillInfo>& bill) {
        const auto p = weak.lock();
        if (p && bill) p->userAmount.accept(bill->amount);
    }));
    sys::NotificationCenter::defaultCenter().addObserver(
        BVNotificationName::updateWithdrawalMethod,
        [weak, listChanged](const sys::Notification& notification) {
            const auto p = weak.lock();
            if (!p) return;
            applyMethodListNotification(notification, p->methods);
            listChanged();
        },
        bag);

    // The chosen account becomes the default once per distinct account. The answer reaches the
    // store also after the screen has gone: it holds only the store and the latest user.
    bag.insert(p->chosen.asObservable().subscribe([weak](const std::optional<BVWithdrawalUserWallets>& wallet) {
        const auto p = weak.lock();
        if (!p || !wallet || wallet->id == p->storedDefaultId) return;
        p->storedDefaultId = wallet->id;
        const QString id = wallet->id;
        const int generation = ++p->defaultGeneration;
        const auto latestUser = p->latestUser;
        const auto storeUser = p->services.storeUser;
        const auto generations = p->defaultGenerations;
        *generations = generation;
        p->services.requests->requestJSON(BVEndpoint::updateDefaultWithdrawalMethods(id)).asObservable().subscribe(
            [latestUser, storeUser, generations, generation, id](const sys::JSON&) {
                if (*generations != generation || !*latestUser) return;
                BVUserModel user = **latestUser;
                user.defaultWalletId = id;
                if (storeUser) storeUser(user);
            },
            [weak](const rx::Error&) {
                // The next distinct choice tries again.
                if (const auto p = weak.lock()) p->storedDefaultId.clear();
            });
    }));

    bag.insert(input.getData.subscribe([startLoad](const rx::Unit&) { startLoad(true, false); }));
    bag.insert(reloadTrigger.asObservable().subscribe([startLoad](const rx::Unit&) { startLoad(true, false); }));
    bag.insert(baserefreshOutputs.headerRefreshRespond.asObservable().subscribe([startLoad](const rx::Unit&) { startLoad(false, true); }));
    bag.insert(input.selectCallIndex.subscribe([weak](const BVWithdrawalUserWallets& wallet) {
        if (const auto p = weak.lock()) p->choose(wallet);
    }));
    const auto pushList = [weak](const rx::Unit&) {
        if (const auto p = weak.lock()) p->pushMethods.accept(p->methods.value());
    };
    bag.insert(input.addMethod.subscribe(pushList));
    bag.insert(input.changeMethod.subscribe(pushList));
    bag.insert(input.amount.subscribe([weak](const QString& amount) {
        const auto p = weak.lock();
        if (!p) return;
        p->amount = amount;
        p->updateAmountOutputs();
    }));

    // One withdrawal per confirmation: taps while one runs are dropped; it is never resent.
    const auto withdraw = [weak, hudIndicator, startLoad](const rx::Unit&) -> rx::Observable<rx::Unit> {
        const auto p = weak.lock();
        if (!p) return rx::empty<rx::Unit>();
        const QString amount = p->amount;
        if (!BVWithdrawRules::isAvailable(amount, p->userAmount.value())) {
            if (p->services.toast) p->services.toast->show(BVToastService::Message, sys::localized(QStringLiteral("可出金金额不足")));
            return rx::empty<rx::Unit>();
        }
        const auto wallet = p->chosen.value();
        if (!wallet || p->unsettled || !p->buttonEnable.value()) return rx::empty<rx::Unit>();
        const BVAPI api = BVEndpoint::withdrawalSubmit(wallet->id, BVWithdrawRules::canonicalMoney(amount),
                                                  BVWithdrawRules::convertedPrice(amount, wallet->currencyRate));
        const auto reloadBill = [weak] {
            const auto p = weak.lock();
            if (!p) return;
            // Stored when it comes, also after the screen has gone: it holds only the store.
            const auto storeBill = p->services.storeBill;
            p->services.requests->requestJSON(BVEndpoint::userBill()).asObservable().subscribe(
                [storeBill](const sys::JSON& json) {
                    if (storeBill) storeBill(BVBillInfo(json));
                },
                [](const rx::Error&) {});
        };
        return hudIndicator->track(p->services.requests->requestJSON(api).asObservable())
            .map([weak, reloadBill](const sys::JSON&) {
                if (const auto p = weak.lock()) {
                    reloadBill();
                    p->submitSuccess.accept(rx::Unit{});
                }
                return rx::Unit{};
            })
            // A withdrawal whose answer was lost may have gone through: the notice says so until
            // tapped, its amount leaves the field, and the button stays off until the bill and the
            // page have loaded again.
            .catchError([weak, startLoad](const rx::Error& e) {
                const auto p = weak.lock();
                if (p && BVNetworkError::answerLost(e)) {
                    p->unsettled = true;
                    p->amount.clear();
                    p->updateAmountOutputs();
                    p->clearAmount.accept(rx::Unit{});
                    if (p->services.toast) p->services.toast->hold(BVToastService::Message, unconfirmedText());
                    Private::settle(weak);
                    startLoad(false, false);
                }
                return rx::empty<rx::Unit>();
            });
    };
    bag.insert(input.submitTrigger.flatMapFirst(withdraw).subscribe([](const rx::Unit&) {}));

    return {p->warning.asDriver(),       p->allowWithdraw.asDriver(),  p->hasMethod.asDriver(),  p->chosen.asDriver(),
            p->pushMethods.asDriver(),   p->buttonEnable.asDriver(),   p->currencySymbol.asDriver(), p->receiveMoney.asDriver(),
            p->rateValue.asDriver(),     p->below.asDriver(),          p->userAmount.asDriver(), p->submitSuccess.asDriver(),
            p->clearAmount.asDriver()};
}
