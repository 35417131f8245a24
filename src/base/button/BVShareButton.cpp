/*
 * Creates a share button tinted by the theme and, on request, places it in a bar. The placing
 * function builds on the plain one, so both give the same look; only the second adds a parent, a
 * size and a position.
 */
#include "base/button/BVShareButton.h"

#include "base/display/ScreenMetrics.h"
#include "foundation/palette/TextColors.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"

namespace {

// Design lengths of the share button in a bar, scaled to the screen width where used.
struct BarShareButtonStyle {
    double trailingInset = 14;
    double side = 20;
};
constexpr BarShareButtonStyle kBarShareButton{};

} // namespace

kit::Button* makeShareButton() {
    auto* button = new kit::Button;
    // As a template the picture supplies only its shape, so the binding below has to change
    // nothing but the tint colour.
    button->setBackgroundImage(kit::Image::named(QStringLiteral("nav_share")).withRenderingMode(kit::Image::RenderingMode::Template));
    kit::Theme::bind(button, QStringLiteral("tint"), [button](int theme) {
        button->setTintColor(GlobalPicker::themeTextPrimary().at(theme));
    });
    return button;
}

kit::Button* addShareButton(kit::View* barContent) {
    kit::Button* button = makeShareButton();
    // The button needs its superview before the constraints below can refer to it. `barContent`
    // must not be null.
    barContent->addSubview(button);
    button->makeConstraints([](kit::ConstraintMaker& make) {
        // The offset is negative because it moves the button inward from the trailing edge.
        make.trailing().equalToSuperview().offset(-scaledToWidth(kBarShareButton.trailingInset));
        make.centerY().equalToSuperview();
        make.width().height().equalTo(scaledToWidth(kBarShareButton.side));
    });
    return button;
}
