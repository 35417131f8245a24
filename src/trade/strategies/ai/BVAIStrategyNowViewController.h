#pragma once

#include "trade/strategies/ai/BVAIStrategyListScreenCore.h"

// The running strategies of a category.
class BVAIStrategyNowViewController : public BVPagedListScreen<BVAIStrategyListScreenCore, BVAIStrategyNowViewModel> {
    Q_OBJECT
public:
    explicit BVAIStrategyNowViewController(QObject* parent = nullptr);

protected:
    BVAIStrategyListViewModel& strategyViewModel() override { return viewModel(); }
};
