#pragma once

#include "chart/render/ChartRenderer.h"
#include "chart/render/ShapeLayer.h"
#include "chart/view/IndicatorLabel.h"
#include "chart/view/IndicatorLabelV3.h"
#include "kit/theme/Theme.h"

#include "chart/render/OwnedWidgets.h"

#include <QPointer>

// Shared placement rules of the price lines' tags.
namespace PriceTagPlacement {
// The tag's top for a value: centred on it, kept between the pane's drawing top and its foot.
double clampedTagY(const RendererContext& context, double value, double height);
double clampedWidth(double width, double minWidth, double maxWidth);
// A dashed line layer of the price lines: 1 point wide, [2, 2] dashes, not filled.
void makeDashed(ShapeLayer& layer);
} // namespace PriceTagPlacement

// The newest close as a dashed line with a tag at the right edge; while the newest bar is scrolled
// out of view, a floating tag instead, which scrolls back to the newest bar when tapped.
class LatestPriceIndicator : public ChartRenderer {
public:
    LatestPriceIndicator(kit::ColorPicker themeFillColor, double height, double minWidth, double maxWidth);
    ~LatestPriceIndicator() override;

    void setup(ChartView& view) override;
    void updateZPosition(double z) override;
    void render(const RendererContext& context) override;
    void tearDown(ChartView& view) override;
    void handleTap();

    IndicatorLabel* const label;
    IndicatorLabelV3* const overLabel;
    ShapeLayer layer;
    double height;
    double minWidth;
    double maxWidth;
    kit::ColorPicker themeFillColor;
    QPointer<ChartView> chartView;

private:
    void hideAll();
    OwnedWidgets m_owned;
};

// The theme fill of the latest-price tags that every chart host uses: RGB 21, 26, 32 dark, white light.
kit::ColorPicker makeLatestPriceFillColorPicker();
