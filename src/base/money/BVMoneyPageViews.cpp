/*
 * Makes themed labels and cards without a parent; the caller has to add them to a view.
 */
#include "base/money/BVMoneyPageViews.h"

#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "kit/text/Label.h"
#include "kit/theme/Theme.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

namespace BVMoneyPageViews {

namespace {
// Used as it stands, unlike the label's font size, which is scaled to the screen width.
constexpr double kCardCornerRadius = 14;
} // namespace

kit::Label* label(double size, kit::FontWeight weight, double alpha) {
    auto* label = new kit::Label;
    // The size is scaled once, here; a caller that follows width changes sets the font again
    // itself.
    label->setFont(appFont(scaledToWidth(size), weight));
    label->setAlpha(alpha);
    kit::themeTextColor(label, GlobalPicker::themeTextPrimary());
    return label;
}

kit::View* card() {
    auto* card = new kit::View;
    card->setCornerRadius(kCardCornerRadius);
    // Without clipping, subviews would paint over the rounded corners.
    card->setClipsToBounds(true);
    kit::themeBackgroundColor(card, GlobalPicker::themeBackgroundElevated());
    return card;
}

} // namespace BVMoneyPageViews
