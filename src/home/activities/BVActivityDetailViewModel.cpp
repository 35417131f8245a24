#include "home/activities/BVActivityDetailViewModel.h"

#include "base/model/BVBaseViewModelPrivate.h"
#include "base/alert/BVToastService.h"
#include "base/model/ActivityIndicator.h"
#include "base/model/ErrorTracker.h"
#include "foundation/stores/BVAccountStore.h"
#include "foundation/stores/BVFundsStore.h"
#include "foundation/stores/BVPositionsStore.h"
#include "home/endpoints/BVHomeEndpoints.h"
#include "network/BVRecordRequests.h"
#include "network/BVRequestService.h"
#include "network/keys/BVNetworkNotificationNames.h"
#include "rx/MapTo.h"
#include "rx/Rx.h"
#include "rx/SharingScheduler.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "shared/keys/BVSharedNotificationNames.h"
#include "shared/order/BVLostAnswer.h"
#include "shared/panels/BVPositionUserChangeViewModel.h"
#include "sys/Localization.h"
#include "sys/Notification.h"
#include "sys/NotificationCenter.h"

#include <chrono>
#include <optional>
#include <tuple>
#include <variant>

struct BVActivityDetailViewModel::Private : BVBaseViewModel::Private {
    // What the page shows, each written when a step changes it: the activity, then its group, then
    // the demo notice.
    rx::BehaviorRelay<std::optional<BVActivityModel>> activity{std::nullopt};
    rx::BehaviorRelay<std::optional<Group>> group{std::nullopt};
    rx::BehaviorRelay<bool> demoNotice{false};
};

BVActivityServices BVActivityServices::live() {
    BVActivityServices services;
    services.requests = BVRequestService::app();
    services.toast = BVToastService::app();
    services.account = &BVAccountStore::shared();
    services.loginSuccess = sys::NotificationCenter::defaultCenter().observe(BVNotificationName::loginSuccess).mapToUnit();
    const std::shared_ptr<BVRequestService> requests = services.requests;
    services.switchToReal = [requests] {
        return switchTradingAccount(requests, &BVAccountStore::shared(), &BVPositionsStore::shared(), &BVFundsStore::shared(),
                                    QStringLiteral("0"),
                                    [] { sys::NotificationCenter::defaultCenter().post(BVNotificationName::singleCloseComplete); });
    };
    return services;
}

BVActivityDetailViewModel::BVActivityDetailViewModel() : BVActivityDetailViewModel(BVActivityServices::live()) {}

BVActivityDetailViewModel::BVActivityDetailViewModel(BVActivityServices services)
    : BVBaseViewModel(std::make_shared<Private>()), m_services(std::move(services)) {}

BVActivityDetailViewModel::~BVActivityDetailViewModel() = default;

BVActivityDetailViewModel::Private* BVActivityDetailViewModel::d_func() const { return static_cast<Private*>(viewModelPrivate()); }

namespace {

using ActivityGroup = BVActivityDetailViewModel::Group;
using ActivityAnswer = std::tuple<BVActivityModel, BVTermsPreviewModel>;

constexpr std::chrono::milliseconds kRealAccountToastDelay{100};

// What changes the page: an answer of a load (with the demo flag then; none without an account),
// a change of the demo flag, a voucher claimed, the demo notice closed (a cancel, or the switch done).
struct ActivityLoaded {
    ActivityAnswer answer;
    std::optional<bool> demo;
};
struct DemoFlagChanged {
    bool demo = false;
};
struct VoucherClaimed {
    QString couponId;
};
struct DemoNoticeClosed {};
using ActivityEvent = std::variant<ActivityLoaded, DemoFlagChanged, VoucherClaimed, DemoNoticeClosed>;

// The page after an event, and which of its parts the event changed.
struct ActivityPage {
    std::optional<BVActivityModel> activity;
    std::optional<ActivityGroup> group;
    bool demoNotice = false;
    bool loaded = false;  // an answer has come: from then on the notice follows the demo flag
    bool activityChanged = false;
    bool groupChanged = false;
    bool noticeChanged = false;
};

ActivityPage activityStep(ActivityPage page, const ActivityEvent& event) {
    page.activityChanged = page.groupChanged = page.noticeChanged = false;
    const auto showNotice = [&page](bool on) {
        page.demoNotice = on;
        page.noticeChanged = true;
    };
    if (const auto* load = std::get_if<ActivityLoaded>(&event)) {
        const BVActivityModel& activity = std::get<0>(load->answer);
        page.activity = activity;
        page.group = ActivityGroup(activity.coupons, BVActivityDetailSectionFooterModel{activity.content, std::get<1>(load->answer)});
        page.activityChanged = page.groupChanged = page.loaded = true;
        if (load->demo) showNotice(*load->demo);
    } else if (const auto* flag = std::get_if<DemoFlagChanged>(&event)) {
        if (page.loaded) showNotice(flag->demo);
    } else if (const auto* claimed = std::get_if<VoucherClaimed>(&event)) {
        if (!page.group) return page;
        for (BVActivityCoupon& coupon : page.group->first)
            if (coupon.id == claimed->couponId) coupon.isGet = QStringLiteral("1");
        page.groupChanged = true;
    } else {
        showNotice(false);
    }
    return page;
}

// The activity and the statement together; either failing fails both.
rx::Observable<ActivityAnswer> activityAnswer(const BVActivityServices& s, const QString& id) {
    auto activity = requestRecord<BVActivityModel>(*s.requests, BVEndpoint::activityDetail(id)).asObservable();
    auto statement = requestRecord<BVTermsPreviewModel>(*s.requests, BVEndpoint::termsPreview(BVActivityDetailViewModel::statementPage)).asObservable();
    return rx::zip(activity, statement);
}

// A claim answered: the voucher and the funds change it made (empty without one).
struct ActivityClaim {
    QString couponId;
    QString fundsChange;
};

// One pick-up of a voucher of the group shown. A lost answer loads the activity again, whose
// vouchers tell whether it was claimed, into `reloaded`; any failure gives nothing.
rx::Observable<ActivityClaim> pickUp(const BVActivityServices& s, const ActivityIndicator* hud, const std::optional<ActivityGroup>& group,
                                     int index, const QString& id, const rx::PublishSubject<ActivityAnswer>& reloaded) {
    if (!group || index < 0 || index >= group->first.size()) return rx::empty<ActivityClaim>();
    const QString couponId = group->first.at(index).id;
    const auto reloadVouchers = [s, id, reloaded] {
        return activityAnswer(s, id).map([reloaded](const ActivityAnswer& answer) {
            reloaded.onNext(answer);
            return rx::Unit{};
        });
    };
    return hud->track(s.requests->requestJSON(BVEndpoint::pickUpActivities(couponId)).asObservable())
        .map([couponId](const sys::JSON& json) { return ActivityClaim{couponId, BVActivityPickUpModel(json).amountLogId}; })
        .catchError([toast = s.toast, reloadVouchers](const rx::Error& e) {
            BVLostAnswer::reloadIfLost(e, toast, reloadVouchers);
            return rx::empty<ActivityClaim>();
        });
}

// The switch to the real account runs to its end even when the page goes (it keeps its own
// subscription, and its toast shows a moment after it); the page hears once it has switched.
rx::Observable<rx::Unit> switchedToReal(const BVActivityServices& s, const ActivityIndicator* hud, const rx::SchedulerPtr& scheduler) {
    if (!s.switchToReal) return rx::empty<rx::Unit>();
    return rx::Observable<rx::Unit>::create([s, hud, scheduler](const rx::Observer<rx::Unit>& page) {
        hud->track(s.switchToReal()).subscribe(
            [toast = s.toast, scheduler, page](const rx::Unit&) {
                scheduler->scheduleAfter(kRealAccountToastDelay, [toast] {
                    if (toast) toast->show(BVToastService::Success, sys::localized(QStringLiteral("已切换到真实账户")));
                });
                page.onNext(rx::Unit{});
            },
            [page](const rx::Error&) { page.onCompleted(); }, [page] { page.onCompleted(); });
        return rx::Disposable();
    });
}

} // namespace

BVActivityDetailViewModel::ActivityDetailOutput BVActivityDetailViewModel::transform(const ActivityDetailInput& input) {
    const BVActivityServices s = m_services;
    const std::shared_ptr<Private> state = sharedD<Private>();
    const ActivityIndicator* hud = &hudLoading;
    const rx::SchedulerPtr scheduler = s.mainScheduler ? s.mainScheduler : rx::SharingScheduler::current();
    const rx::PublishSubject<ActivityAnswer> reloaded;  // the activity loaded again after a lost claim
    const auto id = input.id.startWith(QString()).shareReplay(1);
    const auto demoFlag = s.account ? s.account->demoAccount().asObservable() : rx::empty<QString>();
    const auto isDemo = [](const QString& flag) { return flag == QLatin1String("1"); };

    // Each load asks for the activity and the statement with the latest id; a newer load abandons
    // an older one, and a failed one publishes nothing.
    rx::Observable<rx::Unit> loads = rx::merge(input.getData, reloadTrigger.asObservable());
    if (s.loginSuccess.source()) loads = rx::merge(loads, s.loginSuccess);
    const auto answers = rx::merge(loads.withLatestFrom(id)
                                       .flatMapLatest([this, s](const QString& activityId) {
                                           return error.track(loading.track(activityAnswer(s, activityId)))
                                               .catchError([](const rx::Error&) { return rx::empty<ActivityAnswer>(); });
                                       }),
                                   reloaded.asObservable());
    // A pick-up per tap: taps while one runs are ignored; the answer marks the voucher by its id.
    const auto claims = input.claimTrigger
                            .withLatestFrom(rx::combineLatest(state->group.asObservable(), id),
                                            [](int index, const std::tuple<std::optional<Group>, QString>& now) {
                                                return std::tuple{index, std::get<0>(now), std::get<1>(now)};
                                            })
                            .flatMapFirst([s, hud, reloaded](const std::tuple<int, std::optional<Group>, QString>& tap) {
                                return pickUp(s, hud, std::get<1>(tap), std::get<0>(tap), std::get<2>(tap), reloaded);
                            })
                            .share();
    // The notice closes on a cancel and once a switch has ended; confirmations while one runs are dropped.
    const auto noticeClosed = rx::merge(input.demoTrigger.filter([](bool confirmed) { return !confirmed; }).mapToUnit(),
                                        input.demoTrigger.filter([](bool confirmed) { return confirmed; })
                                            .flatMapFirst([s, hud, scheduler](bool) { return switchedToReal(s, hud, scheduler); }));

    const auto steps =
        rx::merge(answers.map([account = s.account, isDemo](const ActivityAnswer& answer) {
                      return ActivityEvent(ActivityLoaded{answer, account ? std::optional(isDemo(account->demoAccount().value())) : std::nullopt});
                  }),
                  demoFlag.skip(1).map([isDemo](const QString& flag) { return ActivityEvent(DemoFlagChanged{isDemo(flag)}); }),
                  claims.map([](const ActivityClaim& claim) { return ActivityEvent(VoucherClaimed{claim.couponId}); }),
                  rx::mapTo(noticeClosed, ActivityEvent(DemoNoticeClosed{})))
            .scan(ActivityPage(), &activityStep);
    rx::DisposeBag& bag = disposeBag();
    bag.insert(steps.subscribe([state](const ActivityPage& page) {
        if (page.activityChanged) state->activity.accept(page.activity);
        if (page.groupChanged) state->group.accept(page.group);
        if (page.noticeChanged) state->demoNotice.accept(page.demoNotice);
    }));

    ActivityDetailOutput output;
    output.model = state->activity.asObservable().compactMap([](const std::optional<BVActivityModel>& a) { return a; });
    output.group = state->group.asObservable().compactMap([](const std::optional<Group>& g) { return g; });
    output.isShowDemo = state->demoNotice.asObservable();
    output.pushFundsDetail = claims.map([](const ActivityClaim& claim) { return claim.fundsChange; }).filter([](const QString& logId) {
        return !logId.isEmpty();
    });
    return output;
}
