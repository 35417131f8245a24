#include "home/news/BVHomeBreakingViewModel.h"

#include "network/BVAPI.h"
#include "network/BVPageModel.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"

namespace {

struct FlashPage {
    bool more = false;
    int page = 1;
    QList<BVHomeBreakingModel> rows;
};

} // namespace

struct BVHomeBreakingViewModel::State {
    QList<BVHomeBreakingModel> rows;
    int page = 1;
    rx::BehaviorRelay<QList<BVHomeBreakingModel>> list{{}};
};

BVHomeBreakingViewModel::BVHomeBreakingViewModel(std::shared_ptr<BVRequestService> requests)
    : m_requests(requests ? std::move(requests) : BVRequestService::app()), m_state(std::make_shared<State>()) {}

BVHomeBreakingViewModel::~BVHomeBreakingViewModel() = default;

BVHomeBreakingViewModel::Output BVHomeBreakingViewModel::transform(const Input& input) {
    std::weak_ptr<State> weak = m_state;
    rx::DisposeBag& bag = disposeBag();
    const auto requests = m_requests;
    refreshInputs.endFooterRefresh.onNext(BVFooterState::Hidden);
    auto load = [this, weak, requests](int kind) -> rx::Observable<FlashPage> {
        auto state = weak.lock();
        if (!state) return rx::empty<FlashPage>();
        const bool more = kind == 2;
        const int page = more ? state->page + 1 : 1;
        auto request = requests->requestPage(BVAPI::breakingNewsList(QString(), page, pageSize)).asObservable().map([more, page](const BVPageModel& model) {
            FlashPage answer{more, page, {}};
            for (const sys::JSON& row : model.list) answer.rows.append(BVHomeBreakingModel(row));
            return answer;
        });
        if (kind == 0) request = hudLoading.track(request);
        return loading.track(error.track(request)).catchError([](const rx::Error&) { return rx::empty<FlashPage>(); });
    };
    auto kindOf = [](int kind) { return [kind](const rx::Unit&) { return kind; }; };
    bag.insert(rx::merge(rx::merge(input.getData, reloadTrigger.asObservable()).map(kindOf(0)),
                         refreshOutputs.headerRefreshRespond.asObservable().map(kindOf(1)),
                         refreshOutputs.footerRefreshRespond.asObservable().map(kindOf(2)))
                   .flatMapLatest(load)
                   .subscribe([this, weak](const FlashPage& answer) {
                       auto state = weak.lock();
                       if (!state) return;
                       state->page = answer.page;
                       if (answer.more) state->rows.append(answer.rows);
                       else state->rows = answer.rows;
                       state->list.accept(state->rows);
                       if (!answer.more) refreshInputs.endHeaderRefresh.onNext(rx::Unit());
                       const bool full = answer.rows.size() >= pageSize;
                       refreshInputs.endFooterRefresh.onNext(state->rows.isEmpty() ? BVFooterState::Hidden
                                                              : full              ? BVFooterState::Default
                                                                                  : BVFooterState::NoMoredData);
                   }));
    return {m_state->list.asObservable()};
}
