#include "chart/View/ChartScrollController.h"

#include "chart/View/ChartView.h"

bool ChartScrollController::handleEvent(QEvent*) { return false; }
void ChartScrollController::animateTo(QPointF offset) { m_view.setContentOffset(offset); }
void ChartScrollController::stop() {}
