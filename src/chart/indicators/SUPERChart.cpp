/*
 * Draws the SUPER trend as a line in two colours with a faint fill between it and the closes. The
 * values come from the context, looked up by configuration, and render cuts them into stretches of
 * equal trend. Rising and falling stretches collect in separate paths, because a layer has one
 * stroke and one fill colour.
 */
#include "chart/indicators/SUPERChart.h"

#include "chart/View/ChartView.h"
#include "chart/indicators/IndicatorCaptions.h"
#include "chart/indicators/IndicatorKey.h"

#include <cmath>

std::size_t SUPERConfiguration::hash() const { return IndicatorKey::combine(period, multiplier); }

SUPERChart::SUPERChart(int period, double multiplier)
    : configuration{period, multiplier}, processor{configuration, SUPERAlgorithm{period, multiplier}} {
    // The fills share their edge with the trend line; a visible stroke would outline the area
    // along the closes as well.
    upFillLayer.setStrokeColor(Qt::transparent);
    downFillLayer.setStrokeColor(Qt::transparent);
}

std::optional<AnyQuoteProcessor> SUPERChart::quoteProcessor() const { return AnyQuoteProcessor(processor); }

QList<Caption> SUPERChart::captions(int index, const RendererContext& context) const {
    std::optional<SUPERIndicator> e;
    if (auto out = context.contextValues.get(configuration)) e = out->element(index);
    const double m = configuration.multiplier;
    // Whole multipliers drop the decimals: 3 reads "3", 2.5 reads "2.5" and 2.34 is shortened to
    // "2.3".
    const QString multiplier =
        m == std::trunc(m) ? QString::number(static_cast<long long>(m)) : QString::asprintf("%.1f", m);
    const Style& style = context.configuration.style;
    // Without an element at the index the value is empty and takes the down colour.
    return {IndicatorCaptions::title(QStringLiteral("SUPER(%1, %2):").arg(configuration.period).arg(multiplier), context),
            Caption{IndicatorCaptions::value(e ? std::optional<double>(e->value) : std::nullopt, context),
                    context.configuration.captionFont, e && e->isUp ? style.upColor : style.downColor}};
}

void SUPERChart::setup(ChartView& view) {
    addChartLayer(view, upFillLayer);
    addChartLayer(view, downFillLayer);
    addChartLayer(view, upLayer);
    addChartLayer(view, downLayer);
}

void SUPERChart::updateZPosition(double z) {
    // Half a step lower keeps the fills behind both lines.
    upFillLayer.setZPosition(z - 0.5);
    downFillLayer.setZPosition(z - 0.5);
    upLayer.setZPosition(z);
    downLayer.setZPosition(z);
}

namespace {

// One stretch of bars with the same trend: its line points and the closes under them.
struct Segment {
    QList<QPointF> line;
    QList<QPointF> closes;

    void finish(QPainterPath& linePath, QPainterPath& fillPath) {
        if (line.isEmpty()) return;
        linePath.moveTo(line.front());
        for (qsizetype i = 1; i < line.size(); ++i) linePath.lineTo(line[i]);
        fillPath.moveTo(line.front());
        for (qsizetype i = 1; i < line.size(); ++i) fillPath.lineTo(line[i]);
        for (qsizetype i = closes.size() - 1; i >= 0; --i) fillPath.lineTo(closes[i]);
        fillPath.closeSubpath();
        line.clear();
        closes.clear();
    }
};

} // namespace

void SUPERChart::render(ChartView&, const RendererContext& context) {
    auto out = context.contextValues.get(configuration);
    // No output: clear the layers, or the last drawing would stay on screen.
    if (!out) {
        for (ShapeLayer* l : std::initializer_list<ShapeLayer*>{&upLayer, &downLayer, &upFillLayer, &downFillLayer})
            l->setPath(QPainterPath());
        return;
    }
    const Style& style = context.configuration.style;
    upLayer.setLineWidth(context.configuration.lineWidth);
    downLayer.setLineWidth(context.configuration.lineWidth);
    upLayer.setStrokeColor(style.upColor);
    downLayer.setStrokeColor(style.downColor);
    QColor upFill = style.upColor, downFill = style.downColor;
    upFill.setAlphaF(0.1f);
    downFill.setAlphaF(0.1f);
    upFillLayer.setFillColor(upFill);
    downFillLayer.setFillColor(downFill);

    QPainterPath upLine, downLine, upArea, downArea;
    if (context.extremePoint.max - context.extremePoint.min > 0) {
        const QuoteList& bars = context.bars();
        // One extra bar on each side lets the line run on past the edges of the view. Visible bars
        // 50 to 80 of 200 become 49 to 81, with the upper end exclusive.
        const BarRange widened{std::max(context.visibleRange.lower - 1, 0),
                               std::min(context.visibleRange.upper + 1, int(bars.size()))};
        // Clamping to the bar count can put the upper end below the lower; the max turns that into
        // an empty range. The same clamp keeps the bars[b] lookup below in bounds.
        const auto slice = (*out)[BarRange{widened.lower, std::max(widened.lower, widened.upper)}];
        const double barWidth = context.configuration.barWidth;
        const double step = barWidth + context.configuration.spacing;
        Segment up, down;
        for (size_t k = 0; k < slice.values.size(); ++k) {
            const int b = slice.lower + int(k);
            const SUPERIndicator& e = slice.values[k];
            // Points sit at the middle of the bar: width 6 and spacing 2 put bar 3 at 3 + 8 * 3 =
            // 27.
            const double x = barWidth * 0.5 + step * b;
            const QPointF point(x, context.yPosition(e.value)), close(x, context.yPosition(bars[size_t(b)].close));
            // A bar of one trend ends any open stretch of the other, so stretches are not joined
            // across a reversal.
            if (e.isUp) down.finish(downLine, downArea);
            else up.finish(upLine, upArea);
            Segment& own = e.isUp ? up : down;
            own.line << point;
            own.closes << close;
        }
        // The last stretch has no reversal after it to end it.
        up.finish(upLine, upArea);
        down.finish(downLine, downArea);
    }
    // Also reached with empty paths when the range is flat, which clears the old drawing.
    upLayer.setPath(upLine);
    downLayer.setPath(downLine);
    upFillLayer.setPath(upArea);
    downFillLayer.setPath(downArea);
}

void SUPERChart::tearDown(ChartView&) {
    upFillLayer.removeFromSuperlayer();
    downFillLayer.removeFromSuperlayer();
    upLayer.removeFromSuperlayer();
    downLayer.removeFromSuperlayer();
}

// Covers the trend values only; the closes bounding the fill do not widen the range here.
std::optional<ExtremePoint> SUPERChart::extremePoint(const ContextValues& values, BarRange range) const {
    auto out = values.get(configuration);
    return out ? out->extremePoint(range) : std::nullopt;
}
