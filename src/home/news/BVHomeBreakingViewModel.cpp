#include "home/news/BVHomeBreakingViewModel.h"

#include "home/endpoints/BVHomeEndpoints.h"
#include "network/BVPageModel.h"
#include "network/BVRequestService.h"
#include "foundation/keys/BVNotificationName.h"
#include "rx/Rx.h"
#include "sys/NotificationCenter.h"

BVHomeBreakingViewModel::BVHomeBreakingViewModel(std::shared_ptr<BVRequestService> requests)
    : BVHomeBreakingViewModel(std::move(requests),
                              sys::NotificationCenter::defaultCenter().observe(BVNotificationName::newsListRefresh).mapToUnit()) {}

BVHomeBreakingViewModel::BVHomeBreakingViewModel(std::shared_ptr<BVRequestService> requests, rx::Observable<rx::Unit> refreshes)
    : BVShortPagesViewModel(pageSize), m_requests(requests ? std::move(requests) : BVRequestService::app()),
      m_refreshes(std::move(refreshes)),
      m_list(std::make_shared<rx::BehaviorRelay<QList<BVHomeBreakingModel>>>(QList<BVHomeBreakingModel>{})),
      m_important(std::make_shared<bool>(false)) {}

BVHomeBreakingViewModel::~BVHomeBreakingViewModel() = default;

BVHomeBreakingViewModel::Output BVHomeBreakingViewModel::transform(const Input& input) {
    const auto requests = m_requests;
    const auto list = m_list;
    const auto important = m_important;
    // Each load asks with the switch's state at the moment it starts.
    auto pageRows = [requests, important](int page) {
        const QString filter = *important ? QStringLiteral("1") : QStringLiteral("0");
        return requests->requestPage(BVEndpoint::breakingNewsList(filter, page, pageSize)).asObservable().map([](const BVPageModel& model) {
            return model.list;
        });
    };
    auto show = [list](const QList<sys::JSON>& rows, bool more) {
        QList<BVHomeBreakingModel> shown = more ? list->value() : QList<BVHomeBreakingModel>();
        for (const sys::JSON& row : rows) shown.append(BVHomeBreakingModel(row));
        list->accept(shown);
        return shown.size();
    };
    auto switched = input.important.distinctUntilChanged().doOnNext([important](bool on) { *important = on; }).mapToUnit();
    bindPages(input.getData, switched, m_refreshes, pageRows, show, true);
    return {list->asObservable()};
}
