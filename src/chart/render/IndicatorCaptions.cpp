/*
 * Builds captions in the configured caption font, with line joining a label to the text from
 * value.
 */
#include "chart/render/IndicatorCaptions.h"

#include "foundation/palette/TextColors.h"


#include <cmath>

namespace IndicatorCaptions {

Caption title(const QString& text, const RendererContext& context) {
    return Caption{text, context.configuration.captionFont, GlobalPicker::themeTextPrimary().current()};
}

QString value(std::optional<double> v, const RendererContext& context) {
    // The missing case is tested first, as the later test dereferences v. Without a formatter even
    // a finite number shows as "--".
    if (!v || !std::isfinite(*v) || !context.preferredFormatter) return QStringLiteral("--");
    return context.preferredFormatter->format(*v);
}

Caption line(const QString& label, std::optional<double> v, const QColor& color, const RendererContext& context) {
    return Caption{label + value(v, context), context.configuration.captionFont, color};
}

} // namespace IndicatorCaptions

