/*
 * Turns the screen's taps, the app-wide stores and the server's answers into the streams the me
 * page shows. The free functions are plain lookups with no state of their own, and transform
 * strings them together. Handlers mostly write their result into the session store, and the
 * header, voucher notice and menu follow because they are derived from that store. Failed requests
 * for the user, the adverts and the cancellation are turned into empty streams inside each inner
 * request, so the outer stream lives on for the next tap. transform itself subscribes to the
 * inputs, so a second call would send those requests twice.
 */
#include "account/me/BVAccountViewModel.h"

#include "account/endpoints/BVAccountEndpoints.h"
#include "foundation/models/account/BVBillInfo.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "shared/panels/BVPositionUserChangeViewModel.h"
#include "base/alert/BVToastService.h"
#include "foundation/models/account/BVLatestCouponModel.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/stores/BVAccountStore.h"
#include "foundation/stores/BVAppStores.h"
#include "foundation/stores/BVFundsStore.h"
#include "foundation/stores/BVSessionStore.h"
#include "network/BVRecordRequests.h"
#include "network/BVRequestService.h"
#include "network/BVResponseRecords.h"
#include "rx/MainScheduler.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "sys/Notification.h"
#include "sys/NotificationCenter.h"
#include "base/model/ActivityIndicator.h"
#include "base/model/BVBaseRefresh.h"
#include "base/model/ErrorTracker.h"
#include "network/keys/BVNetworkNotificationNames.h"
#include "shared/keys/BVSharedNotificationNames.h"

#include <chrono>

namespace {

constexpr auto kToastDelay = std::chrono::milliseconds(100);

// The dark image name comes before the light one. The title is translated at the moment of the
// call, so a row keeps that language until the menu is built again.
BVAccountModel menuRow(const char* title, const char* dark, const char* light, BVAccountItemType type) {
    return {sys::localized(QString::fromUtf8(title)), QString::fromLatin1(dark), QString::fromLatin1(light), type};
}

} // namespace

int accountHeaderKind(const QString& demoAccount, const BVUserModel& user) {
    const bool demo = demoAccount != QLatin1String("0");
    const bool closing = user.status == QLatin1String("shutdown");
    const bool verified = user.isRealName == QLatin1String("1");
    // The three answers add up without overlapping: a demo account with a pending closure and no
    // verification gives 1 + 4 + 2 + 1 = 8, a real, verified one without a closure gives 1. Any
    // isRealName other than "1", the empty text included, counts as unverified.
    return 1 + (demo ? 4 : 0) + (closing ? 2 : 0) + (verified ? 0 : 1);
}

bool accountNeedsSecurityRow(const std::optional<BVUserModel>& user) {
    // With nobody signed in this is false, so the signed-out menu has no security section.
    return user && (user->email.isEmpty() || user->mobile.isEmpty());
}

QList<BVAccountSection> accountMenu(bool withSecurity) {
    using T = BVAccountItemType;
    // Without the security section the later ones move up by one, so the invite section is at
    // index 0 or 1. Identify a row by its type, not by its position.
    QList<BVAccountSection> menu;
    if (withSecurity) menu.append({menuRow("账户安全", "acc_account_lt", "acc_account", T::security)});
    menu.append({menuRow("邀请有奖", "acc_invite", "acc_invite", T::invite), menuRow("活动中心", "acc_activity", "acc_activity", T::activity),
                 menuRow("抵金券", "acc_coupons", "acc_coupons", T::coupon)});
    menu.append({menuRow("语言设置", "acc_language_lt", "acc_language", T::language), menuRow("通用设置", "acc_set", "acc_set", T::settings)});
    menu.append({menuRow("我的盯盘", "acc_alets", "acc_alets", T::monitoring), menuRow("交易指南", "acc_help_center_lt", "acc_help_center", T::faq),
                 menuRow("在线客服", "acc_customer_lt", "acc_customer", T::customerService),
                 menuRow("功能建议", "acc_feedback_lt", "acc_feedback", T::feedback)});
    menu.append({menuRow("关于 Brisvale", "acc_about_lt", "acc_about", T::about)});
    return menu;
}

QString accountRouteFor(BVAccountItemType type) {
    // There is no default label, so a compiler that warns about unhandled enumerators can point at
    // a new row type that has no route yet.
    switch (type) {
    case BVAccountItemType::security: return QStringLiteral("bv://account/security/settings");
    case BVAccountItemType::invite: return QStringLiteral("bv://account/rewards");
    case BVAccountItemType::activity: return QStringLiteral("bv://home/active/list");
    case BVAccountItemType::coupon: return QStringLiteral("bv://account/gift/coupons");
    case BVAccountItemType::language: return QStringLiteral("bv://account/choose/language");
    case BVAccountItemType::settings: return QStringLiteral("bv://account/set");
    case BVAccountItemType::monitoring: return QStringLiteral("bv://account/my/monitoring");
    case BVAccountItemType::faq: return QStringLiteral("bv://account/faq");
    case BVAccountItemType::customerService: return QStringLiteral("bv://account/customer/service");
    case BVAccountItemType::feedback: return QStringLiteral("bv://account/feedback");
    case BVAccountItemType::about: return QStringLiteral("bv://account/about/us");
    case BVAccountItemType::none: break;
    }
    return {};
}

BVAccountServices BVAccountServices::live() {
    BVAccountServices services;
    services.requests = BVRequestService::app();
    // The stores are held as plain pointers, not owned, so they must outlive the view model and
    // its subscriptions.
    services.session = &BVAppStores::session();
    services.account = &BVAppStores::account();
    services.positions = &BVAppStores::positions();
    services.funds = &BVAppStores::funds();
    services.toast = BVToastService::app();
    services.mainScheduler = rx::MainScheduler::instance();
    services.loginSuccess = sys::NotificationCenter::defaultCenter().observe(BVNotificationName::loginSuccess).mapToUnit();
    services.switchCompleted = [] { sys::NotificationCenter::defaultCenter().post(BVNotificationName::singleCloseComplete); };
    return services;
}

// The switcher is built from m_services, not from the parameter, which has been moved from by
// then. This relies on m_services being declared before m_switcher in the class.
BVAccountViewModel::BVAccountViewModel(BVAccountServices services)
    : m_services(std::move(services)),
      m_switcher(std::make_unique<BVPositionUserChangeViewModel>(BVPositionUserChangeViewModel::Services{
          m_services.requests, m_services.session, m_services.account, m_services.positions, m_services.funds,
          m_services.switchCompleted})) {}

BVAccountViewModel::~BVAccountViewModel() = default;

void BVAccountViewModel::showToastSoon(unsigned style, const QString& text) {
    // The timer's callback holds its own share of the toast service and does not touch this view
    // model. The timer sits in the dispose bag, so a toast still waiting is dropped when the bag
    // goes.
    const std::shared_ptr<BVToastService> toast = m_services.toast;
    rx::timer(kToastDelay, m_services.mainScheduler).subscribe([toast, style, text](int) { toast->show(style, text); }).disposed(disposeBag());
}

rx::Observable<BVUserModel> BVAccountViewModel::freshUser() {
    const auto requests = m_services.requests;
    // zip needs both answers: if either request fails, neither is used and the stored user stays
    // as it was.
    auto pair = rx::zip(requestRecord<BVUserModel>(*requests, BVEndpoint::userInfo()).asObservable(),
                        requestRecord<BVLatestCouponModel>(*requests, BVEndpoint::latestCoupons()).asObservable())
                    .map([](const std::tuple<BVUserModel, BVLatestCouponModel>& answers) {
                        BVUserModel user = std::get<0>(answers);
                        const BVLatestCouponModel& coupons = std::get<1>(answers);
                        // The voucher count and the new-voucher mark come from the second answer
                        // and replace whatever the user record carried.
                        user.coupons = coupons.nums;
                        user.hasLatest = coupons.hasLatest;
                        return user;
                    });
    // The trackers sit inside catchError so that they see the failure before it is swallowed; the
    // other way round, the error tracker would never hear of one.
    return error.track(loading.track(pair)).catchError([](const rx::Error&) { return rx::empty<BVUserModel>(); });
}

namespace {

// The page's adverts; a failed answer gives none.
rx::Observable<QList<BVAdvertModel>> accountAdverts(const std::shared_ptr<BVRequestService>& requests) {
    return requestRecords<BVAdvertModel>(*requests, BVEndpoint::userActiveBanner(QStringLiteral("my")))
        .asObservable()
        .catchError([](const rx::Error&) { return rx::empty<QList<BVAdvertModel>>(); });
}

// The signed-in user's record with one change, stored; nobody signed in: nothing.
template <class Change>
void changeStoredUser(BVSessionStore* session, Change change) {
    // This is a copy, so the change reaches observers only through the accept below, which sends
    // out the whole record.
    std::optional<BVUserModel> user = session->userModel().value();
    if (!user) return;
    change(*user);
    session->userModel().accept(*user);
}

} // namespace

BVAccountViewModel::Output BVAccountViewModel::transform(const Input& input) {
    BVSessionStore* session = m_services.session;
    BVAccountStore* account = m_services.account;
    BVFundsStore* funds = m_services.funds;
    const auto requests = m_services.requests;
    auto& bag = disposeBag();
    auto users = session->userModel().asObservable();
    // Signing out emits nothing here, so the header kind and voucher notice keep their last values
    // until a user is present again.
    auto presentUsers = users.compactMap([](const std::optional<BVUserModel>& user) { return user; });
    // The bill figures go first, so whoever reacts to the new user already finds the matching
    // funds. The store pointers are captured by value because the lambda outlives this call.
    const auto publish = [session, funds](const BVUserModel& user) {
        funds->userBillInfo().accept(user.billInfo());
        session->userModel().accept(user);
    };

    Output output;
    // The leading 1 gives the screen a header before any user is known. If the first user also
    // works out as 1, distinctUntilChanged drops the repeat.
    output.headerType = rx::combineLatest(account->demoAccount().asObservable(), presentUsers,
                                          [](const QString& demoMode, const BVUserModel& user) { return accountHeaderKind(demoMode, user); })
                            .startWith(1)
                            .distinctUntilChanged();
    output.footerType = account->demoAccount().asObservable();
    output.couponInfo = presentUsers.map([](const BVUserModel& user) { return std::pair(user.coupons, user.hasLatest == QLatin1String("1")); });
    // The comparison is made on the yes-or-no answer, not on the menu, so refreshing a user
    // changes the list only when the answer flips, as when the missing phone number is filled in.
    output.list = users.map([](const std::optional<BVUserModel>& user) { return accountNeedsSecurityRow(user); })
                      .distinctUntilChanged()
                      .map([](bool withSecurity) { return accountMenu(withSecurity); });
    // Adverts: on "loginSuccess" and when the screen asks; a failed or empty answer keeps what shows.
    output.adverts = rx::merge(m_services.loginSuccess, input.getData)
                         .flatMapLatest([requests](const rx::Unit&) { return accountAdverts(requests); })
                         .filter([](const QList<BVAdvertModel>& adverts) { return !adverts.isEmpty(); });

    // Fresh user information when the screen shows (a newer ask drops an older pair) and on a pull.
    input.refreshUser.flatMapLatest([this](const rx::Unit&) { return freshUser(); }).subscribe(publish).disposed(bag);
    // Fires after a successful pull, once the new record is stored.
    rx::PublishSubject<rx::Unit> refreshed;
    const auto endRefresh = baseRefreshInputs.endHeaderRefresh;
    baserefreshOutputs.headerRefreshRespond.asObservable()
        .flatMapLatest([this](const rx::Unit&) { return freshUser(); })
        .subscribe([publish, refreshed, endRefresh](const BVUserModel& user) {
            // Storing comes before the signal, so a table reloading on it reads the new record.
            publish(user);
            refreshed.onNext(rx::Unit());
            endRefresh.onNext(rx::Unit());
        })
        .disposed(bag);
    // skip(1) drops the value the store replays on subscription, which is no change. A successful
    // pull arrives here twice, once through the store and once through refreshed.
    output.refreshTable = rx::merge(users.skip(1).mapToUnit(), refreshed.asObservable());

    // The voucher badge: seen once the row is tapped; the next fresh user information says anew.
    input.hideCouponBadge
        .subscribe([session](const rx::Unit&) { changeStoredUser(session, [](BVUserModel& user) { user.hasLatest = QStringLiteral("0"); }); })
        .disposed(bag);
    // Cancelling a request to close the account: one request per tap, none abandoned.
    input.cancelClosing
        .flatMap([this, requests](const rx::Unit&) {
            // This request runs under hudLoading, apart from the loading tracker that freshUser
            // uses.
            return hudLoading.track(requestRecord<BVResponseNormalModel>(*requests, BVEndpoint::cancelCloseAccount()).asObservable())
                .catchError([](const rx::Error&) { return rx::empty<BVResponseNormalModel>(); });
        })
        .subscribe([this, session](const BVResponseNormalModel&) {
            showToastSoon(3, sys::localized(QStringLiteral("取消成功")));
            // The stored status is changed locally, without fetching the user again. That alone
            // moves the header back by two, for example from 4 to 2.
            changeStoredUser(session, [](BVUserModel& user) { user.status = QStringLiteral("normal"); });
        })
        .disposed(bag);

    // The switch: the account switcher's rules (one request per tap, the other account's figures
    // dropped, the loads after it), then the toast.
    const auto changed = m_switcher->transform(
        {rx::merge(input.switchToReal.map([](const rx::Unit&) { return 0; }), input.switchToDemo.map([](const rx::Unit&) { return 1; }))});
    // Both the toast and switchDone listen to this result. Sharing it keeps a second subscriber
    // from running the switcher's chain again.
    const auto done = changed.switchSuccess.share();
    // Index 0 is the real account and 1 the demo account, matching the values mapped from the two
    // inputs above.
    done.subscribe([this](int index) {
            showToastSoon(1, sys::localized(index == 0 ? QStringLiteral("已切换到真实账户") : QStringLiteral("已切换到模拟账户")));
        })
        .disposed(bag);
    output.switchDone = done.mapToUnit();
    return output;
}
