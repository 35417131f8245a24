#pragma once

#include "chart/indicators/IndicatorQuoteProcessor.h"
#include "chart/render/ChartRenderer.h"
#include "chart/render/LineChartLayer.h"
#include "chart/render/RendererContext.h"

#include <QString>

// The shared body of the one-line indicators (MA, EMA, volume MA): one processor keyed by the
// configuration, one line, one caption "<prefix><period>:<value>".
template <class Configuration, class Algorithm>
class LineIndicatorChart : public ChartRenderer {
public:
    using Processor = IndicatorQuoteProcessor<Configuration, Algorithm>;

    LineIndicatorChart(Configuration configuration, Algorithm algorithm, QString prefix)
        : configuration(configuration), processor{configuration, algorithm}, m_prefix(std::move(prefix)) {}

    std::optional<AnyQuoteProcessor> quoteProcessor() const override { return AnyQuoteProcessor(processor); }

    std::shared_ptr<const ReadonlyOffsetArray<double>> output(const ContextValues& values) const {
        return values.get(configuration);
    }

    QList<Caption> captions(int index, const RendererContext& context) const override {
        QString valueText = QStringLiteral("--");
        if (auto out = output(context.contextValues)) {
            if (auto v = out->element(index); v && context.preferredFormatter)
                valueText = context.preferredFormatter->format(*v);
        }
        return {Caption{m_prefix + QString::number(configuration.period) + u':' + valueText,
                        context.configuration.captionFont, configuration.color}};
    }

    void setup(ChartView& view) override;
    void updateZPosition(double z) override { layer.setZPosition(z); }
    void tearDown(ChartView&) override { layer.removeFromSuperlayer(); }

    void render(const RendererContext& context) override {
        auto out = output(context.contextValues);
        if (!out) return layer.setPath(QPainterPath());
        layer.drawPolyline(context, *out, configuration.color);
    }

    std::optional<ExtremePoint> extremePoint(const ContextValues& values, BarRange range) const override {
        auto out = output(values);
        return out ? out->extremePoint(range) : std::nullopt;
    }

    const Configuration configuration;
    const Processor processor;
    LineChartLayer layer;

private:
    QString m_prefix;
};

template <class Configuration, class Algorithm>
void LineIndicatorChart<Configuration, Algorithm>::setup(ChartView& view) {
    addChartLayer(view, layer);
}
