#include "trade/BVTradeScreens.h"

#include "trade/alerts/BVTradeAlertScreens.h"
#include "trade/bottombar/BVDetailBottomView.h"
#include "trade/indicators/BVIndicatorParameterViewController.h"
#include "trade/instrument/BVTradeInstrumentScreens.h"
#include "trade/kline/BVTradeKLineScreens.h"
#include "trade/orderform/BVTradeConfigViewController.h"
#include "trade/panels/BVTradePanelSlots.h"
#include "trade/strategies/BVAIStrategyViewController.h"
#include "trade/tab/BVTradeMarketScreens.h"

namespace BVTradeScreens {

void registerScreens() {
    BVTradeInstrumentScreens::registerScreens();
    BVTradeKLineScreens::registerScreens();
    BVTradePanelSlots::install();
    BVTradeOrderFormScreens::registerScreens();
    BVTradeBottomBar::install();
    BVTradeMarketScreens::registerScreens();
    BVTradeStrategyScreens::registerScreens();
    BVIndicatorScreens::registerScreens();
    BVTradeAlertScreens::registerScreens();
}

} // namespace BVTradeScreens
