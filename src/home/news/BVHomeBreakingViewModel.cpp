#include "home/news/BVHomeBreakingViewModel.h"

#include "network/BVAPI.h"
#include "network/BVPageModel.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"

BVHomeBreakingViewModel::BVHomeBreakingViewModel(std::shared_ptr<BVRequestService> requests)
    : BVShortPagesViewModel(pageSize), m_requests(requests ? std::move(requests) : BVRequestService::app()),
      m_list(std::make_shared<rx::BehaviorRelay<QList<BVHomeBreakingModel>>>(QList<BVHomeBreakingModel>{})) {}

BVHomeBreakingViewModel::~BVHomeBreakingViewModel() = default;

BVHomeBreakingViewModel::Output BVHomeBreakingViewModel::transform(const Input& input) {
    const auto requests = m_requests;
    const auto list = m_list;
    auto pageRows = [requests](int page) {
        return requests->requestPage(BVAPI::breakingNewsList(QString(), page, pageSize)).asObservable().map([](const BVPageModel& model) {
            return model.list;
        });
    };
    auto show = [list](const QList<sys::JSON>& rows, bool more) {
        QList<BVHomeBreakingModel> shown = more ? list->value() : QList<BVHomeBreakingModel>();
        for (const sys::JSON& row : rows) shown.append(BVHomeBreakingModel(row));
        list->accept(shown);
        return shown.size();
    };
    bindPages(input.getData, pageRows, show, true);
    return {list->asObservable()};
}
