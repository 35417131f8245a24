/*
 * Turns an announcement id into an HTML document and a title, each held in a relay that the page
 * reads. A load is either `getData`, which carries the id itself, or a reload, which takes the
 * latest id; both start the same two requests, a read report and a fetch. Fetched records and
 * theme changes then meet in one stream that feeds both relays, so document and title come from
 * the same record.
 */
#include "home/messages/BVNoticeDetailViewModel.h"

#include "base/model/BVBaseViewModelPrivate.h"
#include "base/model/ActivityIndicator.h"
#include "base/model/ErrorTracker.h"
#include "foundation/device/DeviceUUID.h"
#include "foundation/formatting/DateText.h"
#include "foundation/keys/BVNotificationName.h"
#include "home/endpoints/BVHomeEndpoints.h"
#include "home/messages/BVDetailDocument.h"
#include "network/BVRecordRequests.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "sys/NotificationCenter.h"

struct BVNoticeDetailViewModel::Private : BVBaseViewModel::Private {
    rx::Observable<rx::Unit> themeChanges;
    // A behaviour relay hands its current value to a new subscriber, so the page gets an empty
    // string first and the document once a fetch has answered.
    rx::BehaviorRelay<QString> html{QString()};
    rx::BehaviorRelay<QString> title{QString()};
};

BVNoticeDetailViewModel::BVNoticeDetailViewModel(BVMessageServices services)
    : BVBaseViewModel(std::make_shared<Private>()), m_services(std::move(services)) {
    d_func()->themeChanges = m_services.notifications->observe(BVNotificationName::ThemeUpdateNotification).mapToUnit();
}

BVNoticeDetailViewModel::~BVNoticeDetailViewModel() = default;

BVNoticeDetailViewModel::Private* BVNoticeDetailViewModel::d_func() const { return static_cast<Private*>(viewModelPrivate()); }

QString BVNoticeDetailViewModel::buildNoticeHTML(const BVFAQDetailModel& notice) {
    BVDetailDocument document = BVDetailDocument::forInterface();
    document.kind = BVDetailDocument::Content::Paragraph;
    document.title = notice.title;
    document.time = timestampDateTimeText(notice.createtime);
    document.content = notice.content;
    return document.html();
}

FAQDetailOutput BVNoticeDetailViewModel::transform(const FAQDetailInput& input) {
    auto* d = d_func();
    rx::DisposeBag& bag = disposeBag();
    const BVMessageServices services = m_services;
    // Shared because two chains subscribe below. A reload that comes before `id` has a value
    // yields no load.
    const auto loads = rx::merge(input.getData, reloadTrigger.asObservable().withLatestFrom(input.id)).share();
    // Each read report lives on by itself: a newer load does not take it back.
    rx::keepRunning(bag, loads.flatMap([services](const QString& id) {
        return services.requests->requestJSON(BVEndpoint::announcementRead(DeviceUUID::loadOrCreate(), id)).asObservable().catchError([](const rx::Error&) {
            return rx::empty<sys::JSON>();
        });
    }));
    // The latest load's announcement, and again at each theme change once there is one.
    const auto notices = loads
                             .flatMapLatest([this, services](const QString& id) {
                                 auto request = requestRecord<BVFAQDetailModel>(*services.requests, BVEndpoint::questionDetail(id)).asObservable();
                                 // The tracker stands before the catch, so it sees the failure
                                 // first. The catch is inside the inner stream: a failed fetch
                                 // ends only itself, the last document stays, and the next load
                                 // still works.
                                 return loading.track(error.track(request)).catchError([](const rx::Error&) { return rx::empty<BVFAQDetailModel>(); });
                             })
                             .share();
    // A theme change before the first record is dropped here, since there is nothing to rebuild
    // yet; later ones repeat the last record without a request.
    const auto shown = rx::merge(notices, d->themeChanges.withLatestFrom(notices)).share();
    bag.insert(shown.map([](const BVFAQDetailModel& notice) { return buildNoticeHTML(notice); }).bind(d->html));
    bag.insert(shown.map([](const BVFAQDetailModel& notice) { return notice.title; }).bind(d->title));
    return {d->html.asObservable(), d->title.asObservable()};
}
