#include "chart/render/LineSetChart.h"

#include "chart/model/PixelCeil.h"
#include "chart/palette/ChartPalette.h"
#include "chart/render/IndicatorCaptions.h"
#include "chart/render/LineChartLayer.h"
#include "chart/render/RendererContext.h"

#include <QPainterPath>
#include <cmath>

// The layers of one row: a line's one line, a histogram's up and down bars, a trend's up and
// down lines and fills.
struct LineSetChart::Parts {
    std::vector<std::unique_ptr<ShapeLayer>> layers;
};

namespace {

// One stretch of bars with the same trend: its line points and the closes under them.
struct Stretch {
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

struct RowSource {
    const SeriesView* series;
    const ChartLine* row;
};

QColor colorOf(const ChartLine& line, const RendererContext& context) {
    return line.styleColor ? context.configuration.style.*line.styleColor : line.color;
}

std::optional<double> rowValue(const void* source, int bar) {
    const auto* s = static_cast<const RowSource*>(source);
    return s->row->value(s->series->element(bar));
}

} // namespace

LineSetChart::LineSetChart(std::vector<ChartLine> lines, double minBarHeight)
    : m_lines(std::move(lines)), m_minBarHeight(minBarHeight) {
    for (const ChartLine& line : m_lines) {
        m_depths.push_back(int(m_depths.size()));
        auto parts = std::make_unique<Parts>();
        const int lines = line.kind == ChartLine::Kind::line ? 1 : line.kind == ChartLine::Kind::trend ? 2 : 0;
        const int areas = line.kind == ChartLine::Kind::histogram ? 2 : 0;
        const int fills = line.kind == ChartLine::Kind::trend ? 2 : 0;
        for (int i = 0; i < lines; ++i) parts->layers.push_back(std::make_unique<LineChartLayer>());
        for (int i = 0; i < areas; ++i) parts->layers.push_back(std::make_unique<ShapeLayer>());
        for (int i = 0; i < fills; ++i) {
            parts->layers.push_back(std::make_unique<ShapeLayer>());
            parts->layers.back()->setStrokeColor(Qt::transparent);
        }
        m_parts.push_back(std::move(parts));
    }
}

LineSetChart::~LineSetChart() = default;

void LineSetChart::setShownRows(std::initializer_list<bool> shown) {
    std::size_t row = 0;
    for (bool on : shown) m_lines.at(row++).shown = on;
}

void LineSetChart::setRowDepths(std::initializer_list<int> depths) {
    std::size_t row = 0;
    for (int depth : depths) m_depths.at(row++) = depth;
}

ShapeLayer& LineSetChart::layer(std::size_t row, int part) const { return *m_parts.at(row)->layers.at(std::size_t(part)); }

QList<Caption> LineSetChart::captions(int index, const RendererContext& context) const {
    const bool anyShown = std::any_of(m_lines.begin(), m_lines.end(), [](const ChartLine& l) { return l.shown; });
    if (needsAShownLine() && !anyShown) return {};
    const SeriesView values = series(context.contextValues);
    const void* element = values.element(index);
    QList<Caption> list;
    if (auto text = title()) list << IndicatorCaptions::title(*text, context);
    for (const ChartLine& line : m_lines) {
        if (!line.shown) continue;
        const std::optional<double> v = element ? line.value(element) : std::nullopt;
        if (line.kind != ChartLine::Kind::trend) {
            list << IndicatorCaptions::line(line.label, v, colorOf(line, context), context);
            continue;
        }
        // A trend's value takes the colour of its stretch, the down colour when there is none.
        const Style& style = context.configuration.style;
        const bool rises = element && line.rises(element);
        list << Caption{line.label + IndicatorCaptions::value(v, context), context.configuration.captionFont,
                        rises ? style.upColor : style.downColor};
    }
    return list;
}

void LineSetChart::setup(ChartView& view) {
    for (const auto& parts : m_parts)
        for (const auto& layer : parts->layers) addChartLayer(view, *layer);
}

void LineSetChart::tearDown(ChartView&) {
    for (const auto& parts : m_parts)
        for (const auto& layer : parts->layers) layer->removeFromSuperlayer();
}

void LineSetChart::updateZPosition(double z) {
    for (std::size_t row = 0; row < m_parts.size(); ++row) {
        const auto& layers = m_parts[row]->layers;
        for (std::size_t part = 0; part < layers.size(); ++part) {
            // A trend's fills lie under every line.
            const bool fill = m_lines[row].kind == ChartLine::Kind::trend && part >= 2;
            layers[part]->setZPosition(fill ? z - 0.5 : z + 0.1 * double(m_depths[row]));
        }
    }
}

QRectF LineSetChart::histogramRect(const RendererContext& context, int i, double h, double zeroY, double minBarHeight) {
    const double barWidth = context.configuration.barWidth;
    const double x = pixelCeil((barWidth + context.configuration.spacing) * i);
    const double valueY = context.yPosition(h);
    return QRectF(x, std::min(zeroY, valueY), barWidth, std::max(std::fabs(zeroY - valueY), minBarHeight));
}

void LineSetChart::render(const RendererContext& context) {
    const SeriesView values = series(context.contextValues);
    const Style& style = context.configuration.style;
    const bool scaled = context.extremePoint.max - context.extremePoint.min > 0;
    for (std::size_t row = 0; row < m_lines.size(); ++row) {
        const ChartLine& line = m_lines[row];
        const auto& layers = m_parts[row]->layers;
        // A row switched off must not keep showing its last path.
        if (values.isEmpty() || !line.shown) {
            for (const auto& layer : layers) layer->setPath(QPainterPath());
            continue;
        }
        switch (line.kind) {
        case ChartLine::Kind::line: {
            const RowSource source{&values, &line};
            static_cast<LineChartLayer&>(*layers[0])
                .drawValues(context, {values.offset, values.offset + values.count}, rowValue, &source, colorOf(line, context));
            if (line.width > 0) layers[0]->setLineWidth(line.width);
            break;
        }
        case ChartLine::Kind::histogram: {
            QPainterPath up, down;
            if (scaled) {
                const double zeroY = context.yPosition(0);
                for (int bar = std::max(context.visibleRange.lower, values.offset);
                     bar < std::min(context.visibleRange.upper, values.offset + values.count); ++bar) {
                    const std::optional<double> h = line.value(values.element(bar));
                    if (h) (*h >= 0 ? up : down).addRect(histogramRect(context, bar, *h, zeroY, m_minBarHeight));
                }
            }
            layers[0]->setFillColor(style.upColor);
            layers[1]->setFillColor(style.downColor);
            layers[0]->setPath(up);
            layers[1]->setPath(down);
            break;
        }
        case ChartLine::Kind::trend: {
            for (int i = 0; i < 2; ++i) {
                layers[std::size_t(i)]->setLineWidth(context.configuration.lineWidth);
                layers[std::size_t(i)]->setStrokeColor(i == 0 ? style.upColor : style.downColor);
                layers[std::size_t(i) + 2]->setFillColor(GlobalPicker::trendLineArea(i == 0 ? style.upColor : style.downColor));
            }
            QPainterPath upLine, downLine, upArea, downArea;
            if (scaled) {
                const QuoteList& bars = context.bars();
                const int lower = std::max({context.visibleRange.lower - 1, 0, values.offset});
                const int upper = std::min({context.visibleRange.upper + 1, int(bars.size()), values.offset + values.count});
                const double barWidth = context.configuration.barWidth;
                const double step = barWidth + context.configuration.spacing;
                Stretch up, down;
                for (int bar = lower; bar < upper; ++bar) {
                    const void* e = values.element(bar);
                    const std::optional<double> v = line.value(e);
                    if (!v) continue;
                    const double x = barWidth * 0.5 + step * bar;
                    const QPointF point(x, context.yPosition(*v)), close(x, context.yPosition(bars[std::size_t(bar)].close));
                    const bool rises = line.rises(e);
                    if (rises) down.finish(downLine, downArea);
                    else up.finish(upLine, upArea);
                    Stretch& own = rises ? up : down;
                    own.line << point;
                    own.closes << close;
                }
                up.finish(upLine, upArea);
                down.finish(downLine, downArea);
            }
            layers[0]->setPath(upLine);
            layers[1]->setPath(downLine);
            layers[2]->setPath(upArea);
            layers[3]->setPath(downArea);
            break;
        }
        }
    }
}

std::optional<ExtremePoint> LineSetChart::elementRange(const void* element) const {
    std::optional<ExtremePoint> range;
    for (const ChartLine& line : m_lines) {
        if (!line.shown) continue;
        const std::optional<double> v = line.value(element);
        if (!v) continue;
        if (!range) range = ExtremePoint{*v, *v};
        else range = ExtremePoint{std::min(range->min, *v), std::max(range->max, *v)};
    }
    return range;
}

std::optional<ExtremePoint> LineSetChart::extremePoint(const ContextValues& values, BarRange range) const {
    if (needsAShownLine() && std::none_of(m_lines.begin(), m_lines.end(), [](const ChartLine& l) { return l.shown; }))
        return std::nullopt;
    const SeriesView s = series(values);
    std::optional<ExtremePoint> p;
    for (int bar = std::max(range.lower, s.offset); bar < std::min(range.upper, s.offset + s.count); ++bar) {
        const std::optional<ExtremePoint> e = elementRange(s.element(bar));
        if (!e) continue;
        if (!p) p = e;
        else p = ExtremePoint{std::min(p->min, e->min), std::max(p->max, e->max)};
    }
    return p;
}
