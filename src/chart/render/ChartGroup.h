#pragma once

#include "chart/model/NumberFormatting.h"
#include "chart/render/AnyChartRenderer.h"

#include <vector>

// One stacked pane of a chart: its height, the room kept free above and below the values, its
// renderers (drawing and caption order) and the formatter of its numbers.
struct ChartGroup {
    struct Padding {
        double top = 0;
        double bottom = 0;
    };
    double height = 0;
    Padding chartPadding;
    std::vector<AnyChartRenderer> charts;
    NumberFormattingPtr preferredFormatter;
};

// Collects renderers line by line, with conditions and loops in the host's own code.
class ChartRendererBuilder {
public:
    ChartRendererBuilder& add(AnyChartRenderer renderer) {
        m_list.push_back(std::move(renderer));
        return *this;
    }
    template <class R>
    ChartRendererBuilder& add(const std::vector<std::shared_ptr<R>>& renderers) {
        for (const auto& r : renderers) m_list.emplace_back(r);
        return *this;
    }
    ChartRendererBuilder& add(const std::vector<std::optional<AnyChartRenderer>>& renderers) {
        for (const auto& r : renderers)
            if (r) m_list.push_back(*r);
        return *this;
    }
    ChartRendererBuilder& add(const std::vector<AnyChartRenderer>& renderers) {
        m_list.insert(m_list.end(), renderers.begin(), renderers.end());
        return *this;
    }
    std::vector<AnyChartRenderer> build() const { return m_list; }

private:
    std::vector<AnyChartRenderer> m_list;
};

class ChartGroupBuilder {
public:
    ChartGroupBuilder& add(ChartGroup group) {
        m_list.push_back(std::move(group));
        return *this;
    }
    ChartGroupBuilder& add(const std::vector<std::optional<ChartGroup>>& groups) {
        for (const auto& g : groups)
            if (g) m_list.push_back(*g);
        return *this;
    }
    std::vector<ChartGroup> build() const { return m_list; }

private:
    std::vector<ChartGroup> m_list;
};
