#pragma once

#include "trade/strategies/ai/BVAIStrategyListScreenCore.h"

// The ended strategies of a category.
class BVAIStrategyOverViewController : public BVPagedListScreen<BVAIStrategyListScreenCore, BVAIStrategyOverViewModel> {
    Q_OBJECT
public:
    explicit BVAIStrategyOverViewController(QObject* parent = nullptr);

protected:
    BVAIStrategyListViewModel& strategyViewModel() override { return viewModel(); }
};
