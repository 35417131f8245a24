#pragma once

// The price-alert screens the routes open and the chart's quick alert sheet.
namespace BVTradeAlertScreens {
void registerScreens();
}
