#pragma once

#include "chart/model/ChartDateFormatter.h"
#include "chart/render/ChartRenderer.h"
#include "chart/render/OwnedWidgets.h"
#include "chart/view/InfoPanelViews.h"

#include <QString>
#include <optional>

class QLabel;

// Texts of the panels' change rows. A change measured from a zero base has no percentage: it
// reads "--" instead of dividing by zero.
namespace InfoPanelText {
// "+" for a rise, then the percentage with 2 decimals in the current locale, then "%".
QString percentage(double change, double base);
// The change with an explicit sign and `digits` decimals in the current locale.
QString signedChange(double change, int digits);
} // namespace InfoPanelText

// While a bar is selected on a time-share chart: its time, price, and change from the instrument's
// reference price, at the top of the chart on the side away from the finger.
class BVTimeInfoPreviewPanel : public ChartRenderer {
public:
    BVTimeInfoPreviewPanel(double panelWidth, double panelHeight);
    ~BVTimeInfoPreviewPanel() override;

    void setup(ChartView& view) override;
    void updateZPosition(double z) override;
    void render(const RendererContext& context) override;
    void tearDown(ChartView& view) override;

    BVKLineTimeInfoView* const panelView;
    const double panelHeight;
    double panelWidth;
    const ChartDateFormatter formatter;

private:
    OwnedWidgets m_owned;
};

// While a bar is selected on a candle chart: its time, prices, and change from the previous close.
class BVCandleInfoPreviewPanel : public ChartRenderer {
public:
    BVCandleInfoPreviewPanel(double panelWidth, double panelHeight);
    ~BVCandleInfoPreviewPanel() override;

    void setup(ChartView& view) override;
    void updateZPosition(double z) override;
    void render(const RendererContext& context) override;
    void tearDown(ChartView& view) override;
    // Follows a change of the chart period ("kLineTimePeriod").
    void periodChange();
    // The panel's time: "dd/MM/yy" in the exchange's zone for daily bars, else "dd/MM/yyyy HH:mm"
    // in the device's zone (also when no period is stored).
    static ChartDateFormatter makeDateFormatter();

    BVKLineCandleInfoView* const panelView;
    const double panelHeight;
    double panelWidth;
    ChartDateFormatter formatter;

private:
    quint64 m_observer = 0;
    OwnedWidgets m_owned;
};
