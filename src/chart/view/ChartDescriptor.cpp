#include "chart/view/ChartDescriptor.h"

ChartDescriptor::ChartDescriptor(double spacing, std::vector<ChartGroup> groups)
    : m_spacing(spacing), m_groups(std::move(groups)) {
    double y = 0;
    for (const ChartGroup& g : m_groups) {
        m_cache.push_back({y, g.height});
        y += g.height + m_spacing;
    }
}

double ChartDescriptor::totalHeight() const {
    if (m_cache.empty()) return 0;
    return m_cache.back().y + m_cache.back().height;
}

std::optional<int> ChartDescriptor::groupIndex(double y) const {
    for (size_t i = 0; i < m_cache.size(); ++i)
        if (m_cache[i].y <= y && y <= m_cache[i].y + m_cache[i].height) return int(i);
    return std::nullopt;
}

std::vector<AnyChartRenderer> ChartDescriptor::allRenderers() const {
    std::vector<AnyChartRenderer> all;
    for (const ChartGroup& g : m_groups) all.insert(all.end(), g.charts.begin(), g.charts.end());
    return all;
}
