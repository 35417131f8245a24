#pragma once

#include "chart/model/ChartDateFormatter.h"
#include "chart/render/ChartRenderer.h"
#include "chart/view/IndicatorLabelV1.h"
#include "chart/view/IndicatorLabelV2.h"

#include <QColor>
#include "chart/render/OwnedWidgets.h"

#include <QPointer>

class QLabel;

// The selected bar's date and time in the time-axis pane, centred under the bar and kept inside
// the visible area.
class SelectedTimeIndicator : public ChartRenderer {
public:
    SelectedTimeIndicator(QColor backgroundColor, QColor textColor);
    ~SelectedTimeIndicator() override;

    void setBackgroundColor(QColor color);
    void setTextColor(QColor color);
    void setup(ChartView& view) override;
    void updateZPosition(double z) override;
    void render(const RendererContext& context) override;
    void tearDown(ChartView& view) override;

    QColor backgroundColor;
    QColor textColor;
    const ChartDateFormatter formatter;
    double paddingH = 2;
    QLabel* const label;

private:
    OwnedWidgets m_owned;
    void applyColors();
};

// The price at the finger's height, in a tag at the visible edge away from the finger. The main
// pane's tag carries the alert button.
template <class Tag>
class SelectedPriceTag : public ChartRenderer {
public:
    SelectedPriceTag(double height, double minWidth, double maxWidth);
    ~SelectedPriceTag() override;

    void setup(ChartView& view) override;
    void updateZPosition(double z) override;
    void render(const RendererContext& context) override;
    void tearDown(ChartView& view) override;

    Tag* const label;
    double height;
    double minWidth;
    double maxWidth;

private:
    OwnedWidgets m_owned;
};

using SelectedYIndicator = SelectedPriceTag<IndicatorLabelV1>;
using MainSelectedYIndicator = SelectedPriceTag<IndicatorLabelV2>;

extern template class SelectedPriceTag<IndicatorLabelV1>;
extern template class SelectedPriceTag<IndicatorLabelV2>;
