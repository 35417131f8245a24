#include "home/messages/BVNoticeViewModel.h"

#include "base/model/ErrorTracker.h"
#include "foundation/device/DeviceUUID.h"
#include "home/endpoints/BVHomeEndpoints.h"
#include "network/BVPageModel.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"
#include "sys/JSON.h"

struct BVNoticeViewModel::Private {
    rx::BehaviorRelay<QList<BVNoticeModel>> list{{}};
    rx::BehaviorRelay<bool> readSuccess{true};
};

BVNoticeViewModel::BVNoticeViewModel(BVMessageServices services) : m_services(std::move(services)), d(std::make_shared<Private>()) {}

BVNoticeViewModel::~BVNoticeViewModel() = default;

BVNoticeViewModel::SystemInfoOutput BVNoticeViewModel::transform(const SystemInfoInput& input) {
    std::weak_ptr<Private> weak = d;
    rx::DisposeBag& bag = disposeBag();
    const BVMessageServices services = m_services;
    refreshInputs.endFooterRefresh.onNext(BVFooterState::Hidden);

    auto fetch = [services] {
        return services.requests->requestPage(BVEndpoint::announcementList(DeviceUUID::loadOrCreate(), 1, pageSize)).asObservable().map([](const BVPageModel& page) {
            QList<BVNoticeModel> notices;
            for (const sys::JSON& row : page.data) notices.append(BVNoticeModel(row));
            return notices;
        });
    };
    auto replace = [weak](const QList<BVNoticeModel>& notices) {
        if (auto state = weak.lock()) state->list.accept(notices);
    };
    const auto none = [](const rx::Error&) { return rx::empty<QList<BVNoticeModel>>(); };
    bag.insert(rx::merge(input.getData, input.reloadTrigger)
                   .flatMapLatest([this, fetch, none](const rx::Unit&) { return loading.track(hudLoading.track(error.track(fetch()))).catchError(none); })
                   .subscribe([this, replace](const QList<BVNoticeModel>& notices) {
                       replace(notices);
                       refreshInputs.endFooterRefresh.onNext(BVFooterState::Hidden);
                   }));
    bag.insert(refreshOutputs.headerRefreshRespond.asObservable()
                   .flatMapLatest([this, fetch, none](const rx::Unit&) { return loading.track(error.track(fetch())).catchError(none); })
                   .subscribe([this, replace](const QList<BVNoticeModel>& notices) {
                       replace(notices);
                       refreshInputs.endHeaderRefresh.onNext(rx::Unit());
                       refreshInputs.endFooterRefresh.onNext(BVFooterState::Hidden);
                   }));
    bag.insert(input.modelSelect.subscribe([weak](const BVNoticeModel& selected) {
        auto state = weak.lock();
        if (!state) return;
        auto notices = state->list.value();
        for (BVNoticeModel& notice : notices) {
            if (notice.id != selected.id) continue;
            notice.isRead = QStringLiteral("1");
            state->list.accept(notices);
            return;
        }
    }));
    bag.insert(input.readAll
                   .filter([weak](const rx::Unit&) {
                       auto state = weak.lock();
                       return state && state->readSuccess.value();
                   })
                   // A tap while the request runs is dropped: the first request's answer counts.
                   .flatMapFirst([this, services](const rx::Unit&) {
                       return readLoading.track(services.requests->requestJSON(BVEndpoint::announcementRead(DeviceUUID::loadOrCreate(), QString())).asObservable())
                           .catchError([](const rx::Error&) { return rx::empty<sys::JSON>(); });
                   })
                   .subscribe([weak](const sys::JSON&) {
                       auto state = weak.lock();
                       if (!state) return;
                       auto notices = state->list.value();
                       for (BVNoticeModel& notice : notices) notice.isRead = QStringLiteral("1");
                       state->list.accept(notices);
                       state->readSuccess.accept(false);
                   }));
    return {d->list.asObservable(), d->readSuccess.asObservable()};
}
