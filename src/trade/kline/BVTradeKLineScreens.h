#pragma once

// Puts the chart host into the instrument page's chart place.
namespace BVTradeKLineScreens {
void registerScreens();
}
