#pragma once

class BVChartView;
namespace kit {
class ViewController;
}

// Puts the chart host into the instrument page's chart place.
namespace BVTradeKLineScreens {
void registerScreens();
// While the host lives: when the device turns to landscape with the app active and `page` on
// screen with nothing over it, the host opens the landscape chart.
void presentLandscapeOnTurn(BVChartView* host, kit::ViewController* page);
} // namespace BVTradeKLineScreens
