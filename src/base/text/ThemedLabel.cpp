/*
 * Builds a text label in the app font and theme colour; it is returned without a parent, so the
 * caller must place or delete it.
 */
#include "base/text/ThemedLabel.h"

#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "kit/text/Label.h"
#include "kit/theme/Theme.h"
#include "foundation/palette/TextColors.h"

kit::Label* makeThemedLabel(double size, kit::FontWeight weight, double alpha) {
    auto* label = new kit::Label;
    label->setFont(appFont(scaledToWidth(size), weight));
    kit::themeTextColor(label, GlobalPicker::themeTextPrimary().withAlpha(alpha));
    return label;
}
