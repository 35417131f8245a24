#include "home/news/BVHomeNewsViewModel.h"

#include "base/model/BVFooterState.h"
#include "foundation/keys/BVNotificationName.h"
#include "home/endpoints/BVHomeEndpoints.h"
#include "network/BVPageModel.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"
#include "sys/JSON.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"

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

struct BVHomeNewsListViewModel::Private {
    std::shared_ptr<BVRequestService> requests;
    rx::Observable<rx::Unit> refreshes;
    rx::BehaviorRelay<QList<BVHomeNewsModel>> list{{}};
    int page = 1;
    // Fires when a load of page 1 starts: a load-more still running belongs to the list it replaces.
    rx::PublishSubject<rx::Unit> firstPageStarted;
};

BVHomeNewsListViewModel::BVHomeNewsListViewModel(std::shared_ptr<BVRequestService> requests)
    : BVHomeNewsListViewModel(std::move(requests),
                              sys::NotificationCenter::defaultCenter().observe(BVNotificationName::newsListRefresh).mapToUnit()) {}

BVHomeNewsListViewModel::BVHomeNewsListViewModel(std::shared_ptr<BVRequestService> requests, rx::Observable<rx::Unit> refreshes)
    : d(std::make_shared<Private>()) {
    d->requests = requests ? std::move(requests) : BVRequestService::app();
    d->refreshes = std::move(refreshes);
}

BVHomeNewsListViewModel::~BVHomeNewsListViewModel() { setDisposeBag(rx::DisposeBag()); }

BVHomeNewsListViewModel::Output BVHomeNewsListViewModel::transform(const Input& input) {
    using Rows = QList<BVHomeNewsModel>;
    const std::shared_ptr<Private> p = d;
    rx::DisposeBag& bag = disposeBag();
    const ErrorTracker* errors = &error;
    const QString category = input.cateId;
    // One page of the category; a failure reaches the error tracker only and delivers nothing.
    const auto request = [p, errors, category](int page, std::vector<const ActivityIndicator*> trackers) {
        rx::Observable<Rows> answer = errors->track(p->requests->requestPage(BVEndpoint::newList(category, page, pageSize)).asObservable())
                                          .map([](const BVPageModel& model) {
                                              Rows rows;
                                              for (const sys::JSON& row : model.list) rows.append(BVHomeNewsModel(row));
                                              return rows;
                                          });
        for (const ActivityIndicator* tracker : trackers) answer = tracker->track(answer);
        return answer.catchError([](const rx::Error&) { return rx::empty<Rows>(); });
    };
    const rx::Observer<BVFooterState> footer = refreshInputs.endFooterRefresh;
    const rx::Observer<rx::Unit> endHeader = refreshInputs.endHeaderRefresh;
    const auto startFirstPage = [p](const rx::Unit&) { p->firstPageStarted.onNext(rx::Unit{}); };
    const auto showFirstPage = [p](const Rows& rows) {
        p->page = 1;
        p->list.accept(rows);
    };
    const auto footerAfterFirstPage = [footer](const Rows& rows) {
        footer.onNext(rows.isEmpty() ? BVFooterState::Hidden : BVFooterState::Default);
    };

    footer.onNext(BVFooterState::Hidden);
    bag.insert(rx::merge(input.getData, input.reloadTrigger, reloadTrigger.asObservable())
                   .doOnNext(startFirstPage)
                   .flatMapLatest([request, this](const rx::Unit&) { return request(1, {&loading, &hudLoading}); })
                   .subscribe([showFirstPage, footerAfterFirstPage](const Rows& rows) {
                       showFirstPage(rows);
                       footerAfterFirstPage(rows);
                   }));
    bag.insert(refreshOutputs.headerRefreshRespond.asObservable()
                   .doOnNext(startFirstPage)
                   .flatMapLatest([request, this](const rx::Unit&) { return request(1, {&loading}); })
                   .subscribe([showFirstPage, footerAfterFirstPage, endHeader](const Rows& rows) {
                       showFirstPage(rows);
                       endHeader.onNext(rx::Unit{});
                       footerAfterFirstPage(rows);
                   }));
    bag.insert(p->refreshes.doOnNext(startFirstPage)
                   .flatMapLatest([request, this](const rx::Unit&) { return request(1, {&loading}); })
                   .subscribe(showFirstPage));
    bag.insert(refreshOutputs.footerRefreshRespond.asObservable()
                   .flatMapLatest([p, request, this](const rx::Unit&) {
                       const int next = p->page + 1;
                       return request(next, {&loading})
                           .takeUntil(p->firstPageStarted.asObservable())
                           .map([next](const Rows& rows) { return std::pair(next, rows); });
                   })
                   .subscribe([p, footer](const std::pair<int, Rows>& arrived) {
                       p->page = arrived.first;
                       p->list.accept(p->list.value() + arrived.second);
                       footer.onNext(arrived.second.size() < fullPage ? BVFooterState::NoMoredData : BVFooterState::Default);
                   }));
    return {p->list.asObservable()};
}
