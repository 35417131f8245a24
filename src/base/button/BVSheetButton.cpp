/*
 * Makes the filled or plain text buttons of a sheet and its close button. The overload without a
 * weight picks one and hands over to the other, so the styling lives in one place. The text
 * buttons take their colours once, when made, while the close button is bound to the theme and
 * changes its picture with it.
 */
#include "base/button/BVSheetButton.h"

#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "kit/Color.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/theme/Theme.h"
#include "foundation/palette/TextColors.h"

namespace {

// The sheet button's font size, a design length scaled to the screen width; its corners are not scaled.
constexpr double kSheetButtonFontSize = 14;
constexpr double kSheetButtonCornerRadius = 12;

} // namespace

kit::Button* makeSheetButton(const QString& title, bool filled, kit::FontWeight weight) {
    auto* button = new kit::Button(title);
    // Fill and title colour are chosen by the same flag and must stay paired: the plain variant
    // has no fill, so its title takes the accent colour to be readable.
    button->setBackgroundColor(filled ? GlobalPicker::themeBlueColor() : kit::colors::clear());
    button->setClipsToBounds(true);
    button->setCornerRadius(kSheetButtonCornerRadius);
    button->setTitleColor(filled ? GlobalPicker::textOnAccent() : GlobalPicker::themeBlueColor());
    button->titleLabel()->setFont(appFont(scaledToWidth(kSheetButtonFontSize), weight));
    return button;
}

kit::Button* makeSheetButton(const QString& title, bool filled) {
    return makeSheetButton(title, filled, filled ? kit::FontWeight::Medium : kit::FontWeight::Regular);
}

kit::Button* makeSheetCloseButton() {
    auto* button = new kit::Button;
    kit::Theme::bind(button, QStringLiteral("closeImage"), [button](int theme) {
        // Index 0 takes the "_lt" picture and any other index the plain one. The whole picture is
        // exchanged; no tint is involved.
        button->setBackgroundImage(kit::Image::named(theme == 0 ? QStringLiteral("country_close_lt") : QStringLiteral("country_close")));
    });
    return button;
}
