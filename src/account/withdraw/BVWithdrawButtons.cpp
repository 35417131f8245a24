#include "account/withdraw/BVWithdrawButtons.h"

#include "account/palette/AccountPalette.h"
#include "base/text/AppFont.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "foundation/palette/TextColors.h"

namespace BVWithdrawButtons {

kit::Button* accentButton(const QString& title, double fontSize, double cornerRadius) {
    auto* button = new kit::Button(title);
    button->titleLabel()->setFont(appFont(fontSize, kit::FontWeight::Medium));
    button->setBackgroundColor(GlobalPicker::themeBlueColor(), kit::StateNormal);
    button->setBackgroundColor(GlobalPicker::accentDisabled(), kit::StateDisabled);
    button->setTitleColor(GlobalPicker::textOnAccent());
    button->setTitleColor(GlobalPicker::textOnAccentDisabled(), kit::StateDisabled);
    button->setCornerRadius(cornerRadius);
    button->setClipsToBounds(true);
    button->setEnabled(false);
    return button;
}

} // namespace BVWithdrawButtons
