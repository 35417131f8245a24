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

} // namespace BVOrderCardStyle
