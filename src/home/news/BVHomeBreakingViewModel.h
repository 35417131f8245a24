#pragma once

#include "base/model/BVShortPagesViewModel.h"
#include "home/news/BVHomeNewsModel.h"

#include <QList>
#include <memory>

class BVRequestService;

// The flash-news list in pages of 20 until a short page; a first load shows the blocking overlay.
// Every request asks for the items the "只看重要" switch names ("important" "1" on, "0" off); each
// state of the switch, the first one included, loads page 1 again without the overlay, and the home
// page's "newsListRefresh" loads page 1 as a pull does.
class BVHomeBreakingViewModel : public BVShortPagesViewModel {
public:
    struct Input {
        rx::Observable<rx::Unit> getData;
        rx::Observable<bool> important;  // delivers its current value at once
    };
    struct Output {
        rx::Observable<QList<BVHomeBreakingModel>> list;
    };

    // `refreshes`: the home page's pulls; default: the app's "newsListRefresh" notification.
    explicit BVHomeBreakingViewModel(std::shared_ptr<BVRequestService> requests = nullptr);
    BVHomeBreakingViewModel(std::shared_ptr<BVRequestService> requests, rx::Observable<rx::Unit> refreshes);
    ~BVHomeBreakingViewModel() override;

    Output transform(const Input& input);
    static constexpr int pageSize = 20;

private:
    std::shared_ptr<BVRequestService> m_requests;
    rx::Observable<rx::Unit> m_refreshes;
    std::shared_ptr<rx::BehaviorRelay<QList<BVHomeBreakingModel>>> m_list;
    std::shared_ptr<bool> m_important;
};
