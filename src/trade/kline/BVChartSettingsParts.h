#pragma once

#include <functional>

namespace kit {
class View;
}

// What the chart settings sheet and its price and candle style choices share.
namespace BVChartSettingsParts {

// The choices' corners and the sheet's font size, unscaled.
constexpr double kChoiceRadius = 10;
constexpr double kFontSize = 14;

// After a choice in `view`: runs `completeBlock`, or without one closes the screen holding the view.
void finishChoice(kit::View* view, const std::function<void()>& completeBlock);

} // namespace BVChartSettingsParts
