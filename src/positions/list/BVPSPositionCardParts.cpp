#include "positions/list/BVPSPositionCardParts.h"

#include "base/display/ScreenMetrics.h"
#include "base/text/AppFont.h"
#include "foundation/palette/SurfaceColors.h"
#include "kit/collection/CollectionViewCell.h"
#include "kit/text/Label.h"
#include "kit/theme/Theme.h"
#include "positions/palette/PositionsPalette.h"

namespace BVPSPositionCard {

namespace {
// Unscaled: the cards' corners.
constexpr double kCardCorner = 14;
} // namespace

double onePixel() { return hairlineWidth(); }

kit::View* hairline() {
    auto* line = new kit::View;
    kit::themeBackgroundColor(line, GlobalPicker::themePositionsDivider());
    return line;
}

kit::Label* cardLabel(double size, kit::FontWeight weight, const kit::ColorPicker& colour) {
    auto* label = new kit::Label;
    label->setFont(appFont(scaledToWidth(size), weight));
    kit::themeTextColor(label, colour);
    return label;
}

void styleCard(kit::CollectionViewCell* cell) {
    cell->setCornerRadius(kCardCorner);
    cell->setClipsToBounds(true);
    kit::themeBackgroundColor(cell, GlobalPicker::themeBackgroundElevated());
}

} // namespace BVPSPositionCard
