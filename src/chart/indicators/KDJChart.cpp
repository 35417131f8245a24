#include "chart/indicators/KDJChart.h"

#include "chart/View/ChartView.h"
#include "chart/indicators/IndicatorCaptions.h"
#include "chart/indicators/IndicatorKey.h"

std::size_t KDJConfiguration::hash() const {
    return IndicatorKey::combine(period, kPeriod, dPeriod, kColor, dColor, jColor);
}

KDJChart::KDJChart(KDJConfiguration c) : configuration(c), processor{c, KDJAlgorithm{c.period, c.kPeriod, c.dPeriod}} {
    kLayer.setStrokeColor(c.kColor);
    dLayer.setStrokeColor(c.dColor);
    jLayer.setStrokeColor(c.jColor);
}

std::optional<AnyQuoteProcessor> KDJChart::quoteProcessor() const { return AnyQuoteProcessor(processor); }

namespace {
struct KDJLine {
    const char* label;
    bool ChartLineSwitches::KDJ::*open;
    double KDJIndicator::*field;
    QColor KDJConfiguration::*color;
    LineChartLayer KDJChart::*layer;
};
constexpr KDJLine lines[] = {
    {"K:", &ChartLineSwitches::KDJ::kIsOpen, &KDJIndicator::k, &KDJConfiguration::kColor, &KDJChart::kLayer},
    {"D:", &ChartLineSwitches::KDJ::dIsOpen, &KDJIndicator::d, &KDJConfiguration::dColor, &KDJChart::dLayer},
    {"J:", &ChartLineSwitches::KDJ::jIsOpen, &KDJIndicator::j, &KDJConfiguration::jColor, &KDJChart::jLayer},
};
} // namespace

QList<Caption> KDJChart::captions(int index, const RendererContext& context) const {
    const auto on = ChartLineSwitches::current().kdj;
    std::optional<KDJIndicator> e;
    if (auto out = context.contextValues.get(configuration)) e = out->element(index);
    QList<Caption> list{IndicatorCaptions::title(QStringLiteral("KDJ(%1,%2,%3)")
                                                     .arg(configuration.period)
                                                     .arg(configuration.kPeriod)
                                                     .arg(configuration.dPeriod),
                                                 context)};
    for (const auto& line : lines)
        if (on.*line.open)
            list << IndicatorCaptions::line(QString::fromLatin1(line.label),
                                            e ? std::optional<double>((*e).*line.field) : std::nullopt,
                                            configuration.*line.color, context);
    return list;
}

void KDJChart::setup(ChartView& view) {
    addChartLayer(view, kLayer);
    addChartLayer(view, dLayer);
    addChartLayer(view, jLayer);
}

void KDJChart::updateZPosition(double z) {
    kLayer.setZPosition(z);
    dLayer.setZPosition(z + 0.1);
    jLayer.setZPosition(z + 0.2);
}

void KDJChart::render(ChartView&, const RendererContext& context) {
    auto out = context.contextValues.get(configuration);
    const auto on = ChartLineSwitches::current().kdj;
    for (const auto& line : lines) {
        LineChartLayer& layer = this->*line.layer;
        layer.setLineWidth(context.configuration.lineWidth);
        // A hidden line must not keep showing its last path.
        if (!out || !(on.*line.open)) {
            layer.setPath(QPainterPath());
            continue;
        }
        layer.draw(context, *out, [&](const KDJIndicator& e) { return std::optional<double>(e.*line.field); },
                   configuration.*line.color);
    }
}

void KDJChart::tearDown(ChartView&) {
    kLayer.removeFromSuperlayer();
    dLayer.removeFromSuperlayer();
    jLayer.removeFromSuperlayer();
}

std::optional<ExtremePoint> KDJChart::extremePoint(const ContextValues& values, BarRange range) const {
    auto out = values.get(configuration);
    return out ? out->extremePoint(range) : std::nullopt;
}
