#include "trade/landscape/BVLandscapeChartSetTypeView.h"

#include "base/display/ScreenMetrics.h"

namespace {

// Design lengths of the candle style choice, scaled to the screen width where used.
struct LandscapeSetTypeStyle {
    double iconSide = 30;
    double rowWidth = 234;  // the three plates together
};
constexpr LandscapeSetTypeStyle kLandscapeSetType;

constexpr int kLandscapeSetTypePlates = 3;

} // namespace

BVLandscapeChartSetTypeView::BVLandscapeChartSetTypeView(QWidget* parent)
    : BVChartSetTypeView(scaledToWidth(kLandscapeSetType.iconSide), scaledToWidth(kLandscapeSetType.rowWidth) / kLandscapeSetTypePlates,
                         parent) {}
