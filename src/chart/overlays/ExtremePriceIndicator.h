#pragma once

#include "chart/render/ChartRenderer.h"
#include "chart/render/OwnedWidgets.h"
#include "chart/render/ShapeLayer.h"
#include "foundation/palette/TextColors.h"

class QLabel;

// The highest high and lowest low of the visible bars: a short mark from the bar towards the middle
// of the pane, with the price at its end.
class ExtremePriceIndicator : public ChartRenderer {
public:
    explicit ExtremePriceIndicator(kit::ColorPicker color = GlobalPicker::themeTextPrimary());
    ~ExtremePriceIndicator() override;

    void setup(ChartView& view) override;
    void updateZPosition(double z) override;
    void render(const RendererContext& context) override;
    void tearDown(ChartView& view) override;

    QLabel* const hLabel;
    QLabel* const lLabel;
    ShapeLayer layer;
    const double lineWidth = 10; // length of each mark
    kit::ColorPicker color;

private:
    OwnedWidgets m_owned;
};
