#pragma once

#include "account/settings/BVSettingsChoiceScreen.h"

// "图表类型": how the charts draw price bars: solid candles, hollow candles or bamboo bars, stored as
// "MainChattypeKey" and read when a chart is next built.
class BVAccountChartTypeViewController : public BVSettingsChoiceScreen {
    Q_OBJECT
public:
    explicit BVAccountChartTypeViewController(QObject* parent = nullptr);
};
