/*
 * Declares the running list's screen over a forward-declared view model, so its members are
 * defined in the source file, where that type is complete.
 */
#pragma once

#include "trade/strategies/ai/BVAIStrategyListScreenCore.h"

class BVAIStrategyNowViewModel;

// The running strategies of a category.
class BVAIStrategyNowViewController : public BVPagedListScreen<BVAIStrategyListScreenCore, BVAIStrategyNowViewModel> {
    Q_OBJECT
public:
    explicit BVAIStrategyNowViewController(QObject* parent = nullptr);
    ~BVAIStrategyNowViewController() override;

protected:
    BVAIStrategyListViewModel& strategyViewModel() override;
};
