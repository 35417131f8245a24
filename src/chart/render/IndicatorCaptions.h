#pragma once

#include "chart/render/Caption.h"
#include "chart/render/RendererContext.h"

#include <optional>

// Caption pieces shared by the indicator renderers.
namespace IndicatorCaptions {

// An indicator's title ("BOLL(20, 2)", "MACD(12,26,9)"), in the theme's neutral colour.
Caption title(const QString& text, const RendererContext& context);
// A value written with the pane's formatter; "--" when missing or not finite.
QString value(std::optional<double> v, const RendererContext& context);
// "<label><value>" in the given colour.
Caption line(const QString& label, std::optional<double> v, const QColor& color, const RendererContext& context);

} // namespace IndicatorCaptions
