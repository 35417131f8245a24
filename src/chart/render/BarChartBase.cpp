/*
 * Turns quote bars into figures on two layers, one for rising and one for falling bars. render
 * asks applyColors for the colours, isUp for a bar's side and appendBar for its shape, then hands
 * the collected figures to the layers. The subclasses supply the colours and shapes of filled
 * candles, hollow candles, open-high-low-close bars and volume bars. extremePoint gives the value
 * range the visible bars need, which the volume bars replace with one of their own.
 */
#include "chart/render/BarChartBase.h"

#include "chart/model/PixelCeil.h"
#include "chart/render/RendererContext.h"

#include <QPainterPath>
#include <cmath>

void BarChartBase::setup(ChartView& view) {
    addChartLayer(view, upLayer);
    addChartLayer(view, downLayer);
}

void BarChartBase::updateZPosition(double z) {
    upLayer.setZPosition(z);
    downLayer.setZPosition(z);
}

void BarChartBase::tearDown(ChartView&) {
    upLayer.removeFromSuperlayer();
    downLayer.removeFromSuperlayer();
}

void BarChartBase::render(const RendererContext& context) {
    applyColors(context);
    BarFigures up, down;
    auto bars = context.get<QuoteContextKey>();
    const double range = context.extremePoint.max - context.extremePoint.min;
    // A pane without a scale (all values zero) has no place for a bar: draw nothing.
    if (bars && range > 0) {
        // Clamped to the bars that exist, upper end excluded: a range of -3 to 40 over 25 bars
        // draws 0 to 24. A range wholly outside the list leaves upper at or below lower, and the
        // loop does not run.
        const BarRange visible{std::max(context.visibleRange.lower, 0),
                               std::min(context.visibleRange.upper, int(bars->size()))};
        for (int i = visible.lower; i < visible.upper; ++i) {
            const KLineModelV2& bar = (*bars)[size_t(i)];
            const bool rising = isUp(bar);
            appendBar(rising ? up : down, bar, i, rising, context);
        }
    }
    // Runs even when no bar was collected: the empty figures then replace those of the last pass,
    // which would otherwise stay on screen. Figures made of rectangles alone go to setRects; once
    // there are lines, rectangles and lines are joined in one path.
    for (auto [layer, figures] : {std::pair{&upLayer, &up}, {&downLayer, &down}}) {
        if (figures->lines.isEmpty()) {
            layer->setRects(std::move(figures->rects));
            continue;
        }
        QPainterPath path;
        for (const QRectF& r : figures->rects) path.addRect(r);
        path.addPath(figures->lines);
        layer->setPath(std::move(path));
    }
}

std::optional<ExtremePoint> BarChartBase::extremePoint(const ContextValues& values, BarRange range) const {
    auto bars = values.get<QuoteContextKey>();
    if (!bars) return std::nullopt;
    const int lower = std::max(range.lower, 0), upper = std::min(range.upper, int(bars->size()));
    if (upper <= lower) return std::nullopt;
    // Seeded from the first bar rather than from zero, which would stretch the range down to zero
    // for prices far above it.
    ExtremePoint p{(*bars)[size_t(lower)].low, (*bars)[size_t(lower)].high};
    for (int i = lower + 1; i < upper; ++i) {
        p.min = std::min(p.min, (*bars)[size_t(i)].low);
        p.max = std::max(p.max, (*bars)[size_t(i)].high);
    }
    return p;
}

// The two values may come in either order, since the smaller y becomes the top. A body whose open
// equals its close has height 0 and is raised to minHeight, growing downwards from its top, so
// that it stays visible.
QRectF BarChartBase::valueRect(double a, double b, double x, double w, const RendererContext& context) const {
    const double ya = context.yPosition(a), yb = context.yPosition(b);
    const double top = pixelCeil(std::min(ya, yb));
    double height = pixelCeil(std::fabs(ya - yb));
    if (height <= minHeight) height = minHeight;
    return {x, top, w, height};
}

void BarChartBase::appendFilledCandle(BarFigures& figures, const KLineModelV2& bar, int i,
                                      const RendererContext& context) const {
    const auto& c = context.configuration;
    // The left edge follows from the index alone: with a bar width of 6 and a spacing of 2, bar 10
    // starts at 80. A wick 1 wide is then centred at 82.5, before rounding.
    const double left = (c.barWidth + c.spacing) * i;
    figures.rects.push_back(valueRect(bar.open, bar.close, pixelCeil(left), c.barWidth, context));
    figures.rects.push_back(valueRect(bar.low, bar.high, pixelCeil(left + (c.barWidth - c.shadowLineWidth) * 0.5),
                                      c.shadowLineWidth, context));
}

// MARK: candlestick

void CandlestickChart::applyColors(const RendererContext& context) {
    upLayer.setFillColor(context.configuration.style.upColor);
    downLayer.setFillColor(context.configuration.style.downColor);
}

void CandlestickChart::appendBar(BarFigures& figures, const KLineModelV2& bar, int i, bool,
                                 const RendererContext& context) const {
    appendFilledCandle(figures, bar, i, context);
}

// MARK: hollow

HollowCandlestickChart::HollowCandlestickChart(double minHeight) : BarChartBase(minHeight) {
    upLayer.setFillColor(QColor(Qt::transparent));
    upLayer.setStrokeColor(QColor(Qt::transparent));
}

void HollowCandlestickChart::applyColors(const RendererContext& context) {
    upLayer.setFillColor(QColor(Qt::transparent));
    upLayer.setStrokeColor(context.configuration.style.upColor);
    downLayer.setFillColor(context.configuration.style.downColor);
}

void HollowCandlestickChart::appendBar(BarFigures& figures, const KLineModelV2& bar, int i, bool up,
                                       const RendererContext& context) const {
    // isUp is strict in this class, so a bar that closes where it opened comes here as not rising
    // and is drawn filled.
    if (!up) return appendFilledCandle(figures, bar, i, context);
    const auto& c = context.configuration;
    const double left = (c.barWidth + c.spacing) * i;
    const QRectF body = valueRect(bar.open, bar.close, pixelCeil(left), c.barWidth, context);
    figures.rects.push_back(body);
    const double cx = pixelCeil(left + c.barWidth * 0.5);
    const double yh = context.yPosition(bar.high), yl = context.yPosition(bar.low);
    // The wick is drawn only where it leaves the body, as a line through the hollow body would
    // show. y grows downwards, so the high is above the body when its y is smaller. The test uses
    // the body's final rectangle, which rounding or minHeight may have moved past the high or low;
    // that side then gets no line.
    if (yh < body.top()) {
        figures.lines.moveTo(cx, yh);
        figures.lines.lineTo(cx, body.top());
    }
    if (yl > body.bottom()) {
        figures.lines.moveTo(cx, body.bottom());
        figures.lines.lineTo(cx, yl);
    }
}

// MARK: bamboo

void BambooChart::applyColors(const RendererContext& context) {
    upLayer.setStrokeColor(context.configuration.style.upColor);
    // The figure consists of open lines, so the stroke alone carries the colour.
    upLayer.setFillColor(std::nullopt);
    downLayer.setStrokeColor(context.configuration.style.downColor);
    downLayer.setFillColor(std::nullopt);
}

void BambooChart::appendBar(BarFigures& figures, const KLineModelV2& bar, int i, bool,
                            const RendererContext& context) const {
    const auto& c = context.configuration;
    const double left = (c.barWidth + c.spacing) * i;
    const double cx = pixelCeil(left + c.barWidth * 0.5);
    QPainterPath& path = figures.lines;
    // Three separate strokes, each begun with its own moveTo so that they do not join up: high to
    // low, the open tick ending at the centre, and the close tick starting there.
    path.moveTo(cx, context.yPosition(bar.high));
    path.lineTo(cx, context.yPosition(bar.low));
    path.moveTo(pixelCeil(left), context.yPosition(bar.open));
    path.lineTo(cx, context.yPosition(bar.open));
    path.moveTo(cx, context.yPosition(bar.close));
    path.lineTo(pixelCeil(left + c.barWidth), context.yPosition(bar.close));
}

// MARK: volume

void VolumeChart::applyColors(const RendererContext& context) {
    upLayer.setFillColor(context.configuration.style.upColor);
    downLayer.setFillColor(context.configuration.style.downColor);
}

void VolumeChart::appendBar(BarFigures& figures, const KLineModelV2& bar, int i, bool,
                            const RendererContext& context) const {
    const auto& c = context.configuration;
    const double bottom = context.contentRect.bottom();
    // The bar stands on the bottom of the content and is at least minHeight tall. With the bottom
    // at 200, a minHeight of 1 and a volume at y 199.8, the top becomes 199.
    const double top = std::min(bottom - minHeight, context.yPosition(bar.volume));
    figures.rects.emplace_back(pixelCeil((c.barWidth + c.spacing) * i), top, c.barWidth, bottom - top);
}

std::optional<ExtremePoint> VolumeChart::extremePoint(const ContextValues& values, BarRange range) const {
    auto bars = values.get<QuoteContextKey>();
    if (!bars) return std::nullopt;
    const int lower = std::max(range.lower, 0), upper = std::min(range.upper, int(bars->size()));
    if (upper <= lower) return std::nullopt;
    double max = (*bars)[size_t(lower)].volume;
    // The maximum does count the newest bar, so that its volume fits the scale. Visible volumes of
    // 500, 300 and 40 give a range of 300 to 500.
    for (int i = lower + 1; i < upper; ++i) max = std::max(max, (*bars)[size_t(i)].volume);
    if (upper - lower == 1) return ExtremePoint{max, max};
    // The newest visible bar, still filling, never lowers the bottom of the scale.
    double min = (*bars)[size_t(lower)].volume;
    for (int i = lower + 1; i < upper - 1; ++i) min = std::min(min, (*bars)[size_t(i)].volume);
    return ExtremePoint{min, max};
}

QList<Caption> VolumeChart::captions(int index, const RendererContext& context) const {
    const QuoteList& bars = context.bars();
    // The sign is tested before the cast, since a negative index would turn into a huge size_t.
    if (index < 0 || size_t(index) >= bars.size()) return {};
    const KLineModelV2& bar = bars[size_t(index)];
    const QString value = context.preferredFormatter ? context.preferredFormatter->format(bar.volume)
                                                     : QString::number(bar.volume);
    const QColor color = bar.open < bar.close ? context.configuration.style.upColor : context.configuration.style.downColor;
    return {Caption{QStringLiteral("VOL:") + value, context.configuration.captionFont, color}};
}
