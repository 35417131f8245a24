/*
 * Passes the history's fixed choices to the shared order panel and adds no behaviour.
 */
#include "positions/history/BVPSHistoryFilterViews.h"

#include "positions/history/BVPSHistoryFilterModels.h"

BVPSHistoryOrderFilterView::BVPSHistoryOrderFilterView(QWidget* parent) : BVDetailOrderFilterView(historyOrderFilterConfig(), parent) {}

#include "moc_BVPSHistoryFilterViews.cpp"
