/*
 * Declares the ended list's screen over a forward-declared view model, so its members are defined
 * in the source file, where that type is complete.
 */
#pragma once

#include "trade/strategies/ai/BVAIStrategyListScreenCore.h"

class BVAIStrategyOverViewModel;

// The ended strategies of a category.
class BVAIStrategyOverViewController : public BVPagedListScreen<BVAIStrategyListScreenCore, BVAIStrategyOverViewModel> {
    Q_OBJECT
public:
    explicit BVAIStrategyOverViewController(QObject* parent = nullptr);
    ~BVAIStrategyOverViewController() override;

protected:
    BVAIStrategyListViewModel& strategyViewModel() override;
};
