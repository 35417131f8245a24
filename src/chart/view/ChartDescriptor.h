#pragma once

#include "chart/render/ChartGroup.h"

#include <optional>
#include <vector>

// The panes of a chart from top to bottom, the gap between them and each pane's top and height.
class ChartDescriptor {
public:
    struct Frame {
        double y = 0;
        double height = 0;
    };

    ChartDescriptor() = default;
    ChartDescriptor(double spacing, std::vector<ChartGroup> groups);

    double spacing() const { return m_spacing; }
    const std::vector<ChartGroup>& groups() const { return m_groups; }
    const std::vector<Frame>& cache() const { return m_cache; }

    double totalHeight() const;
    // The first group whose extent holds y, both ends included; none in a gap or outside.
    std::optional<int> groupIndex(double y) const;
    Frame groupFrame(int index) const { return m_cache.at(size_t(index)); }
    // Every group's renderers, groups in order: a renderer's position is its stacking order.
    std::vector<AnyChartRenderer> allRenderers() const;

private:
    double m_spacing = 0;
    std::vector<ChartGroup> m_groups;
    std::vector<Frame> m_cache;
};
