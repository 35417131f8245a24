#include "account/security/BVDeviceManagementViewModel.h"

#include "account/endpoints/BVAccountEndpoints.h"
#include "base/model/ActivityIndicator.h"
#include "base/model/BVBaseRefresh.h"
#include "base/model/BVFooterState.h"
#include "base/model/BVListRefresh.h"
#include "base/model/ErrorTracker.h"
#include "network/BVRecordRequests.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"

BVDeviceManagementViewModel::Services BVDeviceManagementViewModel::Services::live() { return {BVRequestService::app()}; }

BVDeviceManagementViewModel::BVDeviceManagementViewModel(Services services)
    : m_requests(std::move(services.requests)) {}

BVDeviceManagementViewModel::DeviceManagementOutput BVDeviceManagementViewModel::transform(const DeviceManagementInput& input) {
    rx::BehaviorRelay<QList<BVDeviceManagementModel>> list{{}};
    const auto requests = m_requests;
    ErrorTracker* errors = &error;
    const auto load = [requests, errors]() {
        return trackError(rx::deferred([requests] {
                              return requestRecords<BVDeviceManagementModel>(*requests, BVEndpoint::loginDeviceList()).asObservable();
                          }),
                          *errors)
            .catchError([](const rx::Error&) { return rx::empty<QList<BVDeviceManagementModel>>(); });
    };
    const ActivityIndicator* hud = &hudLoading;
    const ActivityIndicator* spinner = &loading;
    rx::DisposeBag& bag = disposeBag();
    bag.insert(rx::merge(input.getData, input.reloadTrigger)
                   .flatMapLatest([=](const rx::Unit&) { return trackActivity(trackActivity(load(), *hud), *spinner); })
                   .subscribe([list](const QList<BVDeviceManagementModel>& items) { list.accept(items); }));
    const auto endHeader = refreshInputs.endHeaderRefresh;
    const auto endFooter = refreshInputs.endFooterRefresh;
    bag.insert(refreshOutputs.headerRefreshRespond.asObservable()
                   .flatMapLatest([=](const rx::Unit&) { return trackActivity(load(), *spinner); })
                   .subscribe([list, endHeader](const QList<BVDeviceManagementModel>& items) {
                       list.accept(items);
                       endHeader.onNext(rx::Unit{});
                   }));
    bag.insert(list.asObservable().subscribe([endFooter](const QList<BVDeviceManagementModel>&) { endFooter.onNext(BVFooterState::Hidden); }));
    return {list.asObservable()};
}
