/*
 * Ties the running list's view model to the shared paged screen, passing false where the ended
 * list passes true, and exposes it through its base type.
 */
#include "trade/strategies/ai/BVAIStrategyNowViewController.h"
#include "trade/strategies/ai/BVAIStrategyListViewModel.h"

BVAIStrategyNowViewController::BVAIStrategyNowViewController(QObject* parent)
    : BVPagedListScreen<BVAIStrategyListScreenCore, BVAIStrategyNowViewModel>(false, parent) {}

BVAIStrategyNowViewController::~BVAIStrategyNowViewController() = default;

BVAIStrategyListViewModel& BVAIStrategyNowViewController::strategyViewModel() { return viewModel(); }

#include "moc_BVAIStrategyNowViewController.cpp"
