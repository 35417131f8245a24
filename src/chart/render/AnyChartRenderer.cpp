/*
 * Initialises the wrapper, asking the renderer for its quote processor once.
 */
#include "chart/render/AnyChartRenderer.h"

AnyChartRenderer::AnyChartRenderer(std::shared_ptr<ChartRenderer> renderer, int)
    : m_base(std::move(renderer)), m_processor(m_base->quoteProcessor()) {}
