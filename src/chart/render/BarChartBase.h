#pragma once

#include "chart/render/ChartRenderer.h"
#include "chart/render/ShapeLayer.h"

#include <QPainterPath>
#include <vector>

// The figures of the bars of one direction: filled rectangles, and lines where a figure has them.
struct BarFigures {
    std::vector<QRectF> rects;
    QPainterPath lines;
};

// The shared body of the bar renderers: all rising bars go into one path of the up layer, all
// falling bars into one path of the down layer, and only visible bars are drawn.
class BarChartBase : public ChartRenderer {
public:
    explicit BarChartBase(double minHeight) : minHeight(minHeight) {}

    void setup(ChartView& view) override;
    void updateZPosition(double z) override;
    void tearDown(ChartView& view) override;
    void render(const RendererContext& context) override;
    // Lowest low and highest high of the visible bars.
    std::optional<ExtremePoint> extremePoint(const ContextValues& values, BarRange range) const override;

    const double minHeight;
    ShapeLayer upLayer;
    ShapeLayer downLayer;

protected:
    virtual void applyColors(const RendererContext& context) = 0;
    virtual bool isUp(const KLineModelV2& bar) const { return bar.close >= bar.open; }
    // Appends bar i's figure to the figures chosen for it.
    virtual void appendBar(BarFigures& figures, const KLineModelV2& bar, int i, bool up, const RendererContext& context) const = 0;
    // The filled candle: body then wick, each at least minHeight tall.
    void appendFilledCandle(BarFigures& figures, const KLineModelV2& bar, int i, const RendererContext& context) const;
    QRectF valueRect(double a, double b, double x, double w, const RendererContext& context) const;
};

class CandlestickChart : public BarChartBase {
public:
    using BarChartBase::BarChartBase;

protected:
    void applyColors(const RendererContext& context) override;
    void appendBar(BarFigures& figures, const KLineModelV2& bar, int i, bool up, const RendererContext& context) const override;
};

// Rising candles as outlines, all others filled.
class HollowCandlestickChart : public BarChartBase {
public:
    explicit HollowCandlestickChart(double minHeight);

protected:
    void applyColors(const RendererContext& context) override;
    bool isUp(const KLineModelV2& bar) const override { return bar.close > bar.open; }
    void appendBar(BarFigures& figures, const KLineModelV2& bar, int i, bool up, const RendererContext& context) const override;
};

// Open-high-low-close bars: a vertical line, the open tick to the left, the close tick to the right.
class BambooChart : public BarChartBase {
public:
    using BarChartBase::BarChartBase;

protected:
    void applyColors(const RendererContext& context) override;
    void appendBar(BarFigures& figures, const KLineModelV2& bar, int i, bool up, const RendererContext& context) const override;
};

// The volume pane's bars and its "VOL:" caption.
class VolumeChart : public BarChartBase {
public:
    using BarChartBase::BarChartBase;
    QList<Caption> captions(int index, const RendererContext& context) const override;
    std::optional<ExtremePoint> extremePoint(const ContextValues& values, BarRange range) const override;

protected:
    void applyColors(const RendererContext& context) override;
    void appendBar(BarFigures& figures, const KLineModelV2& bar, int i, bool up, const RendererContext& context) const override;
};
