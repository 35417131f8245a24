/*
 * Keeps the announcement list in one relay and lets loads, pulls, opened announcements and read
 * all each produce a complete new list for it. Nothing edits the relay's value in place: a change
 * is made on a copy and sent back. Marking one announcement is local and sends no request, while
 * read all changes the list only after the server has answered.
 */
#include "home/messages/BVNoticeViewModel.h"

#include "base/model/BVRefreshViewModelPrivate.h"
#include "base/model/ErrorTracker.h"
#include "foundation/device/DeviceUUID.h"
#include "home/endpoints/BVHomeEndpoints.h"
#include "network/BVRecordRequests.h"
#include "network/BVResponseRecords.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"

#include <algorithm>
#include <optional>

struct BVNoticeViewModel::Private : BVRefreshViewModel::Private {
    rx::BehaviorRelay<QList<BVNoticeModel>> list{{}};
    // True while read all is still to be done; the first successful answer turns it to false.
    rx::BehaviorRelay<bool> readSuccess{true};
};

BVNoticeViewModel::BVNoticeViewModel(BVMessageServices services) : BVRefreshViewModel(std::make_shared<Private>()), m_services(std::move(services)) {}

BVNoticeViewModel::~BVNoticeViewModel() = default;

BVNoticeViewModel::Private* BVNoticeViewModel::d_func() const { return static_cast<Private*>(viewModelPrivate()); }

BVNoticeViewModel::SystemInfoOutput BVNoticeViewModel::transform(const SystemInfoInput& input) {
    auto* d = d_func();
    using Notices = QList<BVNoticeModel>;
    const BVMessageServices services = m_services;
    const rx::BehaviorRelay<Notices> list = d->list;
    refreshInputs.endFooterRefresh.onNext(BVFooterState::Hidden);

    // Asks for page 1 each time, so the list holds a single page and an answer can replace it
    // whole.
    const auto fetch = [services] {
        return requestRecordPage<BVNoticeModel>(*services.requests, BVEndpoint::announcementList(DeviceUUID::loadOrCreate(), 1, pageSize)).asObservable().map([](const BVRecordPage<BVNoticeModel>& page) { return page.data; });
    };
    const auto none = [](const rx::Error&) { return rx::empty<Notices>(); };
    // Loads and pulls: a newer one abandons the running one; each answer replaces the list.
    const auto loaded = rx::merge(input.getData, input.reloadTrigger)
                            .flatMapLatest([this, fetch, none](const rx::Unit&) { return loading.track(hudLoading.track(error.track(fetch()))).catchError(none); })
                            .share();
    const auto pulled = refreshOutputs.headerRefreshRespond.asObservable()
                            .flatMapLatest([this, fetch, none](const rx::Unit&) { return loading.track(error.track(fetch())).catchError(none); })
                            .share();
    // An opened announcement is read at once; one no longer listed changes nothing.
    const auto opened = input.modelSelect.withLatestFrom(list.asObservable(), [](const BVNoticeModel& selected, Notices notices) {
        const auto notice = std::find_if(notices.begin(), notices.end(), [&selected](const BVNoticeModel& n) { return n.id == selected.id; });
        if (notice == notices.end()) return std::optional<Notices>();
        notice->isRead = QStringLiteral("1");
        return std::optional<Notices>(std::move(notices));
    });
    // Read all: a tap while the request runs is dropped (the first request's answer counts), and
    // after the first answer the button reacts no more, so the chain ends there.
    const auto allRead = input.readAll
                             .flatMapFirst([this, services](const rx::Unit&) {
                                 // A failure becomes an empty stream, so it does not use up the
                                 // `take(1)` below and another tap can try again.
                                 return readLoading.track(requestRecord<BVResponseNormalModel>(*services.requests, BVEndpoint::announcementRead(DeviceUUID::loadOrCreate(), QString())).asObservable())
                                     .catchError([](const rx::Error&) { return rx::empty<BVResponseNormalModel>(); });
                             })
                             .take(1)
                             .share();
    // Takes the list as it is when the answer arrives, not as it was at the tap.
    const auto everyRead = allRead.withLatestFrom(list.asObservable(), [](const BVResponseNormalModel&, Notices notices) {
        for (BVNoticeModel& notice : notices) notice.isRead = QStringLiteral("1");
        return notices;
    });

    // The list first, then what follows from it: the footer stays hidden, a pull ends, the button
    // goes off.
    rx::DisposeBag& bag = disposeBag();
    // `list` is source and target without a loop, since `withLatestFrom` only reads it when a tap
    // or an answer comes. Empty optionals are dropped here, so they send no list.
    bag.insert(rx::merge(loaded, pulled, opened.compactMap([](const std::optional<Notices>& notices) { return notices; }), everyRead).bind(list));
    bag.insert(pulled.subscribe([end = refreshInputs.endHeaderRefresh](const Notices&) { end.onNext(rx::Unit()); }));
    bag.insert(rx::merge(loaded, pulled).subscribe([end = refreshInputs.endFooterRefresh](const Notices&) { end.onNext(BVFooterState::Hidden); }));
    bag.insert(allRead.map([](const BVResponseNormalModel&) { return false; }).bind(d->readSuccess));
    return {list.asObservable(), d->readSuccess.asObservable()};
}
