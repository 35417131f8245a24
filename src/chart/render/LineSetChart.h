#pragma once

#include "chart/indicators/IndicatorQuoteProcessor.h"
#include "chart/indicators/ReadonlyOffsetArray.h"
#include "chart/model/Style.h"
#include "chart/render/ChartRenderer.h"

#include <QColor>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

class ShapeLayer;

// An indicator series with its element type hidden: element k, `stride` bytes after element 0 at
// `first`, belongs to bar offset + k.
struct SeriesView {
    const char* first = nullptr;
    std::size_t stride = 0;
    int offset = 0;
    int count = 0;

    template <class E>
    static SeriesView of(const ReadonlyOffsetArray<E>* array) {
        if (!array) return {};
        return {reinterpret_cast<const char*>(array->storage.data()), sizeof(E), array->offset, int(array->storage.size())};
    }
    bool isEmpty() const { return count <= 0; }
    // The element of a bar; null outside the series.
    const void* element(int bar) const {
        const long long k = (long long)bar - offset;
        return k >= 0 && k < count ? first + std::size_t(k) * stride : nullptr;
    }
};

// One row of a line-set renderer's table: what it draws from each element and how its caption
// reads. Rows stack in table order, 0.1 apart, and caption in table order.
struct ChartLine {
    enum class Kind {
        line,      // a polyline through the bar centres in `color`
        trend,     // stretches of one trend in the style's up or down colour, lightly filled to the closes
        histogram, // bars from the zero line, in the style's up colour from zero upward and down colour below
    };
    Kind kind = Kind::line;
    QString label;  // caption text before the value
    QColor color;   // of the line and its caption; of the caption only for a histogram
    std::optional<double> (*value)(const void* element) = nullptr;
    bool (*rises)(const void* element) = nullptr; // trend: the element's stretch rises
    bool shown = true;
    // When set, the line and its caption take this colour of the chart's style instead.
    QColor Style::*styleColor = nullptr;
    double width = 0; // the configuration's line width when 0
};

// The indicators drawn as a set of lines from one series (BOLL, MACD, KDJ, RSI, WR, SUPER): set
// up, tear down, captions, range and drawing from a table of rows. A subclass gives the table,
// the processor, the series and the title; the rows' switches are its configuration.
class LineSetChart : public ChartRenderer {
public:
    ~LineSetChart() override;

    QList<Caption> captions(int index, const RendererContext& context) const override;
    void setup(ChartView& view) override;
    void updateZPosition(double z) override;
    void render(const RendererContext& context) override;
    void tearDown(ChartView& view) override;
    std::optional<ExtremePoint> extremePoint(const ContextValues& values, BarRange visibleRange) const override;

    const std::vector<ChartLine>& lines() const { return m_lines; }
    // Row `row`'s layer: a line's one, a histogram's up (part 0) and down (1) bars, a trend's up
    // and down lines (0, 1) and fills (2, 3).
    ShapeLayer& layer(std::size_t row = 0, int part = 0) const;

    // The histogram bar of value h at bar i: at least minBarHeight tall, hanging from the zero line
    // or reaching down to it, its left edge on a device pixel.
    static QRectF histogramRect(const RendererContext& context, int index, double h, double zeroY, double minBarHeight);

protected:
    explicit LineSetChart(std::vector<ChartLine> lines, double minBarHeight = 1);
    // Shows or hides the rows, in table order; the next pass draws them so.
    void setShownRows(std::initializer_list<bool> shown);
    // Stacks the rows in another order than their captions: row k's layers lie at z + 0.1 *
    // depths[k] (by default its place in the table).
    void setRowDepths(std::initializer_list<int> depths);

    virtual SeriesView series(const ContextValues& values) const = 0;
    // The caption's first text; none for a set captioned by its rows alone.
    virtual std::optional<QString> title() const { return std::nullopt; }
    // Whether the captions go when no row is shown.
    virtual bool needsAShownLine() const { return false; }
    // The values of one element that count for the pane's range; none when none does.
    virtual std::optional<ExtremePoint> elementRange(const void* element) const;

private:
    struct Parts;
    std::vector<ChartLine> m_lines;
    std::vector<int> m_depths;
    std::vector<std::unique_ptr<Parts>> m_parts;
    double m_minBarHeight;
};

// A line set over the output of one indicator processor, keyed by its configuration.
template <class Configuration, class Algorithm>
class IndicatorLineSet : public LineSetChart {
public:
    std::optional<AnyQuoteProcessor> quoteProcessor() const override { return AnyQuoteProcessor(processor); }

    const Configuration configuration;
    const IndicatorQuoteProcessor<Configuration, Algorithm> processor;

protected:
    IndicatorLineSet(Configuration configuration, Algorithm algorithm, std::vector<ChartLine> lines, double minBarHeight = 1)
        : LineSetChart(std::move(lines), minBarHeight), configuration(configuration), processor{configuration, algorithm} {}
    SeriesView series(const ContextValues& values) const override {
        return SeriesView::of(values.get(configuration).get());
    }
};
