#include "home/news/BVHomeNewsViewModel.h"

#include "home/endpoints/BVHomeEndpoints.h"
#include "network/BVPageModel.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"
#include "sys/JSON.h"
#include "sys/Localization.h"

BVHomeNewsCategoryModel::BVHomeNewsCategoryModel(const sys::JSON& json)
    : id(json["id"].stringValue()), name(json["name"].stringValue()) {}

BVHomeNewsViewModel::BVHomeNewsViewModel(std::shared_ptr<BVRequestService> requests)
    : m_requests(requests ? std::move(requests) : BVRequestService::app()),
      m_list(std::make_shared<rx::BehaviorRelay<QList<BVHomeNewsCategoryModel>>>(QList<BVHomeNewsCategoryModel>{})) {}

BVHomeNewsViewModel::~BVHomeNewsViewModel() = default;

BVHomeNewsViewModel::Output BVHomeNewsViewModel::transform(const Input& input) {
    const auto requests = m_requests;
    auto relay = m_list;
    disposeBag().insert(rx::merge(input.getDataTrigger, reloadTrigger.asObservable())
                            .flatMapLatest([this, requests](const rx::Unit&) {
                                return loading.track(error.track(requests->requestList(BVEndpoint::newCategory()).asObservable()))
                                    .catchError([](const rx::Error&) { return rx::empty<QList<sys::JSON>>(); });
                            })
                            .subscribe([relay](const QList<sys::JSON>& rows) {
                                QList<BVHomeNewsCategoryModel> list{{QString(), sys::localized(QStringLiteral("全部"))}};
                                for (const sys::JSON& row : rows) list.append(BVHomeNewsCategoryModel(row));
                                relay->accept(list);
                            }));
    return {relay->asObservable().filter([](const QList<BVHomeNewsCategoryModel>& list) { return !list.isEmpty(); })};
}

BVHomeNewsListViewModel::BVHomeNewsListViewModel(std::shared_ptr<BVRequestService> requests)
    : BVShortPagesViewModel(pageSize), m_requests(requests ? std::move(requests) : BVRequestService::app()),
      m_list(std::make_shared<rx::BehaviorRelay<QList<BVHomeNewsModel>>>(QList<BVHomeNewsModel>{})) {}

BVHomeNewsListViewModel::~BVHomeNewsListViewModel() = default;

BVHomeNewsListViewModel::Output BVHomeNewsListViewModel::transform(const Input& input) {
    const auto requests = m_requests;
    const auto list = m_list;
    const QString category = input.categoryId;
    auto pageRows = [requests, category](int page) {
        return requests->requestPage(BVEndpoint::newList(category, page, pageSize)).asObservable().map([](const BVPageModel& model) {
            return model.list;
        });
    };
    auto show = [list](const QList<sys::JSON>& rows, bool more) {
        QList<BVHomeNewsModel> shown = more ? list->value() : QList<BVHomeNewsModel>();
        for (const sys::JSON& row : rows) shown.append(BVHomeNewsModel(row));
        list->accept(shown);
        return shown.size();
    };
    bindPages(input.getData, pageRows, show, false);
    return {list->asObservable()};
}
