#pragma once

#include "base/BVShortPagesViewModel.h"
#include "home/news/BVHomeNewsModel.h"

#include <QList>
#include <memory>

class BVRequestService;

// The flash-news list in pages of 20 until a short page; a first load shows the blocking overlay.
class BVHomeBreakingViewModel : public BVShortPagesViewModel {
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

private:
    std::shared_ptr<BVRequestService> m_requests;
    std::shared_ptr<rx::BehaviorRelay<QList<BVHomeBreakingModel>>> m_list;
};
