/*
 * Gives renderers defaults that do nothing: no captions, no layers and no say in the value range.
 */
#include "chart/render/ChartRenderer.h"

QList<Caption> ChartRenderer::captions(int, const RendererContext&) const { return {}; }
void ChartRenderer::setup(ChartView&) {}
void ChartRenderer::updateZPosition(double) {}
void ChartRenderer::tearDown(ChartView&) {}
std::optional<ExtremePoint> ChartRenderer::extremePoint(const ContextValues&, BarRange) const { return std::nullopt; }
