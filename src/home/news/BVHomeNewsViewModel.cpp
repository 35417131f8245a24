#include "home/news/BVHomeNewsViewModel.h"

#include "network/BVAPI.h"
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
                                return loading.track(error.track(requests->requestList(BVAPI::newCategory()).asObservable()))
                                    .catchError([](const rx::Error&) { return rx::empty<QList<sys::JSON>>(); });
                            })
                            .subscribe([relay](const QList<sys::JSON>& rows) {
                                QList<BVHomeNewsCategoryModel> list{{QString(), sys::localized(QStringLiteral("全部"))}};
                                for (const sys::JSON& row : rows) list.append(BVHomeNewsCategoryModel(row));
                                relay->accept(list);
                            }));
    return {relay->asObservable().filter([](const QList<BVHomeNewsCategoryModel>& list) { return !list.isEmpty(); })};
}

namespace {

struct NewsPage {
    bool more = false;
    int page = 1;
    QList<BVHomeNewsModel> rows;
};

} // namespace

struct BVHomeNewsListViewModel::State {
    QList<BVHomeNewsModel> rows;
    int page = 1;
    rx::BehaviorRelay<QList<BVHomeNewsModel>> list{{}};
};

BVHomeNewsListViewModel::BVHomeNewsListViewModel(std::shared_ptr<BVRequestService> requests)
    : m_requests(requests ? std::move(requests) : BVRequestService::app()), m_state(std::make_shared<State>()) {}

BVHomeNewsListViewModel::~BVHomeNewsListViewModel() = default;

BVHomeNewsListViewModel::Output BVHomeNewsListViewModel::transform(const Input& input) {
    std::weak_ptr<State> weak = m_state;
    const auto requests = m_requests;
    const QString category = input.categoryId;
    refreshInputs.endFooterRefresh.onNext(BVFooterState::Hidden);
    auto load = [this, weak, requests, category](int kind) -> rx::Observable<NewsPage> {
        auto state = weak.lock();
        if (!state) return rx::empty<NewsPage>();
        const bool more = kind == 2;
        const int page = more ? state->page + 1 : 1;
        auto request = requests->requestPage(BVAPI::newList(category, page, pageSize)).asObservable().map([more, page](const BVPageModel& model) {
            NewsPage answer{more, page, {}};
            for (const sys::JSON& row : model.list) answer.rows.append(BVHomeNewsModel(row));
            return answer;
        });
        return loading.track(error.track(request)).catchError([](const rx::Error&) { return rx::empty<NewsPage>(); });
    };
    auto kindOf = [](int kind) { return [kind](const rx::Unit&) { return kind; }; };
    disposeBag().insert(rx::merge(rx::merge(input.getData, reloadTrigger.asObservable()).map(kindOf(0)),
                                  refreshOutputs.headerRefreshRespond.asObservable().map(kindOf(1)),
                                  refreshOutputs.footerRefreshRespond.asObservable().map(kindOf(2)))
                            .flatMapLatest(load)
                            .subscribe([this, weak](const NewsPage& answer) {
                                auto state = weak.lock();
                                if (!state) return;
                                state->page = answer.page;
                                if (answer.more) state->rows.append(answer.rows);
                                else state->rows = answer.rows;
                                state->list.accept(state->rows);
                                if (!answer.more) refreshInputs.endHeaderRefresh.onNext(rx::Unit());
                                refreshInputs.endFooterRefresh.onNext(state->rows.isEmpty()              ? BVFooterState::Hidden
                                                                      : answer.rows.size() >= pageSize ? BVFooterState::Default
                                                                                                       : BVFooterState::NoMoredData);
                            }));
    return {m_state->list.asObservable()};
}
