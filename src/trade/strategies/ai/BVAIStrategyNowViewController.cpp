#include "trade/strategies/ai/BVAIStrategyNowViewController.h"

BVAIStrategyNowViewController::BVAIStrategyNowViewController(QObject* parent)
    : BVPagedListScreen<BVAIStrategyListScreenCore, BVAIStrategyNowViewModel>(false, parent) {}

#include "moc_BVAIStrategyNowViewController.cpp"
