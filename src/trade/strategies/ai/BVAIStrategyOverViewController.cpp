#include "trade/strategies/ai/BVAIStrategyOverViewController.h"

BVAIStrategyOverViewController::BVAIStrategyOverViewController(QObject* parent)
    : BVPagedListScreen<BVAIStrategyListScreenCore, BVAIStrategyOverViewModel>(true, parent) {}

#include "moc_BVAIStrategyOverViewController.cpp"
