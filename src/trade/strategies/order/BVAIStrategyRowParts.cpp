/*
 * Builds and places the switch and the warning sign for the rows of the order card. A row makes
 * both, adds them as subviews and only then calls placeSwitch, whose constraints refer to the row
 * as superview.
 */
#include "trade/strategies/order/BVAIStrategyRowParts.h"

#include "base/display/ScreenMetrics.h"
#include "foundation/palette/TextColors.h"
#include "kit/control/Button.h"
#include "kit/control/Switch.h"
#include "kit/image/Image.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/layout/Priority.h"

namespace BVAIStrategyRowParts {

namespace {
// Unscaled: the switches' size against the system's.
constexpr double kSwitchScale = 0.8;
} // namespace

kit::Button* makeWarnButton(const QColor& tint) {
    auto* button = new kit::Button;
    button->setBackgroundImage(kit::Image::named(QStringLiteral("strategy_warn_triangle")).withTintColor(tint));
    // Negative insets grow the touch area outwards. Towards the switch it grows by 4 of the 6
    // units between the two, so it ends before the switch and doesn't take its taps.
    button->setHitAreaInsets({-scaledToWidth(kRow.warnHitOutset), -scaledToWidth(kRow.warnHitOutset), -scaledToWidth(kRow.warnHitOutset), -scaledToWidth(kRow.warnHitOutsetTrailing)});
    return button;
}

void placeSwitch(kit::Switch* control, kit::Button* warn) {
    // A switch keeps its own size; the row's title takes the rest of the width.
    control->setContentHuggingPriority(kit::Priority::required, kit::Axis::Horizontal);
    control->makeConstraints([](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-scaledToWidth(kRow.inset));
        make.centerY().equalToSuperview();
    });
    // The sign hangs on the switch's leading edge, so it follows the switch's own width, and a
    // title that ends at the sign does too.
    warn->makeConstraints([control](kit::ConstraintMaker& make) {
        make.trailing().equalTo(control->anchors().leading()).offset(-scaledToWidth(kRow.warnGap));
        make.centerY().equalTo(control->anchors().centerY());
        make.width().height().equalTo(scaledToWidth(kRow.warnSide));
    });
}

kit::Switch* makeSwitch() {
    auto* control = new kit::Switch;
    control->setScale(kSwitchScale);
    control->setOnTintColor(GlobalPicker::themeBlueColor());
    control->setOn(false);
    return control;
}

} // namespace BVAIStrategyRowParts
