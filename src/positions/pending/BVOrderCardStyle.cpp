#include "positions/pending/BVOrderCardStyle.h"

#include "base/text/AppFont.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/GlobalPicker.h"
#include "positions/palette/PositionsPalette.h"
#include "kit/text/Label.h"
#include "kit/collection/CollectionViewCell.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/theme/Theme.h"

#include <QPointer>
#include <algorithm>

namespace {
constexpr double kOrderCardRadius = 14;  // not scaled
} // namespace

namespace BVOrderCardStyle {

double cs(double designLength) { return scaledToWidth(designLength); }

double hairlineWidth() { return 0.5; }

void styleCard(kit::CollectionViewCell* cell) {
    cell->setCornerRadius(kOrderCardRadius);
    cell->setClipsToBounds(true);
    kit::themeBackgroundColor(cell, GlobalPicker::themeBackgroundElevated());
}

kit::Label* label(double size, kit::FontWeight weight, const kit::ColorPicker& colour) {
    auto* made = new kit::Label;
    made->setFont(appFont(cs(size), weight));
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
    kit::Theme::bind(icon, QStringLiteral("cardClock"), [weak](int index) {
        if (weak) weak->setTintColor(GlobalPicker::themeTextPrimary().at(index));
    });
    return icon;
}

Placer::Placer(double width) : kit::LeadingPlacer{width, isInterfaceRightToLeft()} {}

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

std::pair<double, double> Placer::lotsLine(kit::View* line, kit::View* clock, kit::View* lots, kit::View* lever) const {
    const SharedCardStyle& c = kSharedCard;
    const double side = cs(c.sideInset);
    (*this)(line, side, cs(c.lineTop), std::max(0.0, width - cs(2 * c.sideInset)), hairlineWidth());
    const double center = cs(c.lineTop) + cs(c.lotsTop) + cs(c.clockSide / 2);
    (*this)(clock, side, center - cs(c.clockSide / 2), cs(c.clockSide), cs(c.clockSide));
    const double lotsWidth = fit(lots, cs(c.lotsLeading), center, cs(c.lotsHeight));
    const double leverX = cs(c.lotsLeading) + lotsWidth + cs(c.badgeGap);
    return {center, leverX + fit(lever, leverX, center, cs(c.badgeHeight))};
}

} // namespace BVOrderCardStyle
