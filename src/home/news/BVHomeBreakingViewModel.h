#pragma once

#include "base/BVFooterState.h"
#include "base/BVRefreshViewModel.h"
#include "home/news/BVHomeNewsModel.h"

#include <QList>
#include <memory>

class BVRequestService;

// The flash-news list in pages of 20 until a short page; the page counter rises only when a page
// arrives, and a first load, a retry and a pull-down start again at page 1.
class BVHomeBreakingViewModel : public BVRefreshViewModel {
public:
    struct Input {
        rx::Observable<rx::Unit> getData;
    };
    struct Output {
        rx::Observable<QList<BVHomeBreakingModel>> list;
    };

    explicit BVHomeBreakingViewModel(std::shared_ptr<BVRequestService> requests = nullptr);
    ~BVHomeBreakingViewModel() override;

    Output transform(const Input& input);
    static constexpr int pageSize = 20;

    struct State;

private:
    std::shared_ptr<BVRequestService> m_requests;
    std::shared_ptr<State> m_state;
};
