/*
 * Builds the shared pieces of an order card and places them from the leading edge. The free
 * functions style the card and create its labels, hairline and clock; Placer then sets their
 * frames, and each placing call returns a width or an edge from which the caller positions the
 * next view. Design lengths are scaled where they are used, so callers pass unscaled font sizes to
 * label() but already scaled frames to Placer.
 */
#include "positions/pending/BVOrderCardStyle.h"

#include "base/text/AppFont.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "positions/palette/PositionsPalette.h"
#include "kit/text/Label.h"
#include "kit/collection/CollectionViewCell.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/theme/Theme.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>
#include <algorithm>

namespace {
constexpr double kOrderCardRadius = 14;  // not scaled
} // namespace

namespace BVOrderCardStyle {

double hairlineWidth() { return 0.5; }

void styleCard(kit::CollectionViewCell* cell) {
    cell->setCornerRadius(kOrderCardRadius);
    cell->setClipsToBounds(true);
    kit::themeBackgroundColor(cell, GlobalPicker::themeBackgroundElevated());
}

kit::Label* label(double size, kit::FontWeight weight, const kit::ColorPicker& colour) {
    auto* made = new kit::Label;
    made->setFont(appFont(scaledToWidth(size), weight));
    kit::themeTextColor(made, colour);
    return made;
}

kit::View* hairline() {
    auto* line = new kit::View;
    kit::themeBackgroundColor(line, GlobalPicker::themePositionsDivider());
    return line;
}

kit::ImageView* clockIcon() {
    auto* icon = new kit::ImageView(kit::Image::named(QStringLiteral("ps_time")).withRenderingMode(kit::Image::RenderingMode::Template));
    QPointer<kit::ImageView> weak(icon);
    // Template rendering draws the icon in its tint, so this binding gives it its colour; the weak
    // pointer covers a theme callback that outlives the icon.
    kit::Theme::bind(icon, QStringLiteral("cardClock"), [weak](int index) {
        if (weak) weak->setTintColor(GlobalPicker::themeTextPrimary().at(index));
    });
    return icon;
}

Placer::Placer(double width) : kit::LeadingPlacer{width, isInterfaceRightToLeft()} {}

// Returns the width, not the end: the caller adds `x` itself.
double Placer::fit(kit::View* view, double x, double centerY, double height) const {
    const double w = view->intrinsicContentSize().width();
    (*this)(view, x, centerY - height / 2, w, height);
    return w;
}

double Placer::fitEnding(kit::View* view, double right, double centerY, double height) const {
    const double w = view->intrinsicContentSize().width();
    (*this)(view, right - w, centerY - height / 2, w, height);
    return right - w;
}

// With a scale of 1 the centre is 40 + 12 + 6 = 58, so the clock spans 52 to 64. Lots 50 wide
// start at 34 and put the badge at 34 + 50 + 4 = 88.
std::pair<double, double> Placer::lotsLine(kit::View* line, kit::View* clock, kit::View* lots, kit::View* lever) const {
    const SharedCardStyle& c = kSharedCard;
    const double side = scaledToWidth(c.sideInset);
    (*this)(line, side, scaledToWidth(c.lineTop), std::max(0.0, width - scaledToWidth(2 * c.sideInset)), hairlineWidth());
    const double center = scaledToWidth(c.lineTop) + scaledToWidth(c.lotsTop) + scaledToWidth(c.clockSide / 2);
    (*this)(clock, side, center - scaledToWidth(c.clockSide / 2), scaledToWidth(c.clockSide), scaledToWidth(c.clockSide));
    const double lotsWidth = fit(lots, scaledToWidth(c.lotsLeading), center, scaledToWidth(c.lotsHeight));
    const double leverX = scaledToWidth(c.lotsLeading) + lotsWidth + scaledToWidth(c.badgeGap);
    return {center, leverX + fit(lever, leverX, center, scaledToWidth(c.badgeHeight))};
}

} // namespace BVOrderCardStyle
