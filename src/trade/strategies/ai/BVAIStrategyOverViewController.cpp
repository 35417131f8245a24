/*
 * Ties the ended list's view model to the shared paged screen, passing true where the running list
 * passes false, and exposes it through its base type.
 */
#include "trade/strategies/ai/BVAIStrategyOverViewController.h"
#include "trade/strategies/ai/BVAIStrategyListViewModel.h"

BVAIStrategyOverViewController::BVAIStrategyOverViewController(QObject* parent)
    : BVPagedListScreen<BVAIStrategyListScreenCore, BVAIStrategyOverViewModel>(true, parent) {}

BVAIStrategyOverViewController::~BVAIStrategyOverViewController() = default;

BVAIStrategyListViewModel& BVAIStrategyOverViewController::strategyViewModel() { return viewModel(); }

#include "moc_BVAIStrategyOverViewController.cpp"
