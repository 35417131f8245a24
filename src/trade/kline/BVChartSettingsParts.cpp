/*
 * Ends a choice in one way only: the block replaces the dismissal, and with neither a block nor an
 * owning screen nothing happens.
 */
#include "trade/kline/BVChartSettingsParts.h"

#include "base/screen/OwningViewController.h"
#include "kit/controller/ViewController.h"

namespace BVChartSettingsParts {

void finishChoice(kit::View* view, const std::function<void()>& completeBlock) {
    if (completeBlock) completeBlock();
    else if (kit::ViewController* owner = owningViewController(view)) owner->dismiss(true);
}

} // namespace BVChartSettingsParts
