/*
 * Loads the home header's banners, announcements and adverts and publishes them through three
 * relays that start with empty lists. Three triggers feed the relays: a load or reload, a pull,
 * and a change of login. Within each, a newer trigger drops the requests still running for the
 * older one. Failures are caught inside the single request chain, so the subscriptions live on and
 * the lists already shown stay.
 */
#include "home/home/BVHomeViewModel.h"

#include "base/model/ActivityIndicator.h"
#include "base/model/BVBaseRefresh.h"
#include "base/model/ErrorTracker.h"
#include "home/endpoints/BVHomeEndpoints.h"
#include "network/BVAPI.h"
#include "network/BVRecordRequests.h"
#include "network/BVRequestService.h"
#include "network/keys/BVNetworkNotificationNames.h"
#include "rx/Rx.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "shared/keys/BVSharedNotificationNames.h"
#include "sys/Notification.h"
#include "sys/NotificationCenter.h"

#include <QDebug>
#include <optional>
#include <tuple>

namespace {

using Banners = QList<BVHomeBannerModel>;
using Notices = QList<BVNoticeModel>;
using Adverts = QList<BVAdvertModel>;

template <class Record>
rx::Observable<QList<Record>> homeListRequest(const std::shared_ptr<BVRequestService>& requests, const BVAPI& api) {
    return requestRecords<Record>(*requests, api).asObservable();
}

} // namespace

BVHomeServices BVHomeServices::live() {
    BVHomeServices services;
    services.requests = BVRequestService::app();
    auto& centre = sys::NotificationCenter::defaultCenter();
    // Signing in and signing out become one signal without a payload, as both lead to the same
    // reload.
    services.loginChanges = rx::merge(centre.observe(BVNotificationName::loginSuccess).mapToUnit(),
                                      centre.observe(BVNotificationName::signOut).mapToUnit());
    services.postNewsRefresh = [] { sys::NotificationCenter::defaultCenter().post(BVNotificationName::newsListRefresh); };
    return services;
}

BVHomeViewModel::BVHomeViewModel(BVHomeServices services) : m_services(std::move(services)) {}

BVHomeViewModel::~BVHomeViewModel() { qInfo().noquote() << "BVHomeViewModel deallocated"; }

// Each call makes new relays and adds its subscriptions to the same bag, so it is meant to run
// once per view model; a second call would double the requests of the shared triggers.
BVHomeViewModel::HomeOutput BVHomeViewModel::transform(const HomeInput& input) {
    auto& bag = disposeBag();
    const auto requests = m_services.requests;
    rx::BehaviorRelay<Adverts> adverts{Adverts()};
    rx::BehaviorRelay<Banners> banners{Banners()};
    rx::BehaviorRelay<Notices> notices{Notices()};

    // These are functions, not ready-made observables, so each trigger builds its own request.
    const auto bannerRequest = [requests] { return homeListRequest<BVHomeBannerModel>(requests, BVEndpoint::homeBanner()); };
    const auto noticeRequest = [requests] { return homeListRequest<BVNoticeModel>(requests, BVEndpoint::homeNotice()); };
    const auto advertRequest = [requests] {
        return homeListRequest<BVAdvertModel>(requests, BVEndpoint::userActiveBanner(QStringLiteral("home")))
            .catchError([](const rx::Error&) { return rx::empty<Adverts>(); });
    };
    const auto tracked = [this](const rx::Observable<std::tuple<Banners, Notices>>& pair) {
        // The error is tracked before it is caught; the other way round the tracker would see
        // nothing. As the pair is zipped, one failed request withholds both lists.
        return error.track(loading.track(pair)).catchError([](const rx::Error&) { return rx::empty<std::tuple<Banners, Notices>>(); });
    };
    const auto both = [banners, notices](const std::tuple<Banners, Notices>& lists) {
        banners.accept(std::get<0>(lists));
        notices.accept(std::get<1>(lists));
    };

    // Shared, so that the pair and the adverts hang on one subscription to the triggers. They are
    // loaded in separate chains, so a failure of one does not hold back the other.
    const auto loads = rx::merge(input.getData, reloadTrigger.asObservable()).share();
    loads.flatMapLatest([=](const rx::Unit&) { return tracked(rx::zip(bannerRequest(), noticeRequest())); }).subscribe(both).disposed(bag);
    loads.flatMapLatest([=](const rx::Unit&) { return advertRequest(); })
        .subscribe([adverts](const Adverts& list) { adverts.accept(list); })
        .disposed(bag);

    // A pull: the lists below the header reload themselves; the refresh ends however the pair ends.
    using Refreshed = std::optional<std::tuple<Banners, Notices>>;
    const auto endRefresh = baseRefreshInputs.endHeaderRefresh;
    const auto postNewsRefresh = m_services.postNewsRefresh;
    baserefreshOutputs.headerRefreshRespond.asObservable()
        .doOnNext([postNewsRefresh](const rx::Unit&) {
            // Runs before the requests start, so the lists below reload whether or not the pair
            // succeeds. The adverts are not part of a pull.
            if (postNewsRefresh) postNewsRefresh();
        })
        .flatMapLatest([=](const rx::Unit&) {
            return rx::zip(bannerRequest(), noticeRequest())
                .map([](const std::tuple<Banners, Notices>& lists) { return Refreshed(lists); })
                .catchError([](const rx::Error&) { return rx::just(Refreshed()); });
        })
        .subscribe([both, endRefresh](const Refreshed& lists) {
            if (lists) both(*lists);
            endRefresh.onNext(rx::Unit());
        })
        .disposed(bag);

    // Signing in or out: banners and adverts, both or neither.
    if (m_services.loginChanges.source()) {
        m_services.loginChanges
            .flatMapLatest([=, this](const rx::Unit&) {
                // The banners count as loading and report their failure; the adverts go untracked.
                auto pair = rx::zip(error.track(loading.track(bannerRequest())),
                                    homeListRequest<BVAdvertModel>(requests, BVEndpoint::userActiveBanner(QStringLiteral("home"))));
                // The zip emits once both requests have succeeded, so a failure of either leaves
                // banners and adverts as they were. Announcements are not reloaded here.
                return pair.catchError([](const rx::Error&) { return rx::empty<std::tuple<Banners, Adverts>>(); });
            })
            .subscribe([banners, adverts](const std::tuple<Banners, Adverts>& lists) {
                banners.accept(std::get<0>(lists));
                adverts.accept(std::get<1>(lists));
            })
            .disposed(bag);
    }

    // Handed out as observables, so the screen can read the lists but not write to the relays.
    return {adverts.asObservable(), banners.asObservable(), notices.asObservable()};
}
