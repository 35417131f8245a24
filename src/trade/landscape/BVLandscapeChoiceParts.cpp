/*
 * Supplies the pieces that a choice row is put together from, and the one step that changes a
 * stored colour choice. addCheckMark and setChecked work as a pair through the object name
 * "check", so a row needs the first before the second has an effect.
 */
#include "trade/landscape/BVLandscapeChoiceParts.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "foundation/palette/TextColors.h"

namespace {

// Design lengths of a choice plate's check mark and title, scaled to the screen width where used.
struct LandscapeChoiceStyle {
    double checkSide = 16;
    double checkTrailing = 16;  // the check mark from the plate's trailing end
    double titleFontSize = Design::bodyFont;
};
constexpr LandscapeChoiceStyle kLandscapeChoice;

} // namespace

namespace BVLandscapeChoice {

kit::ImageView* addCheckMark(kit::Button* button) {
    auto* check = new kit::ImageView;
    check->setImage(kit::Image::named(QStringLiteral("mg_sel")));
    check->setObjectName(QStringLiteral("check"));
    button->addSubview(check);
    check->makeConstraints([](kit::ConstraintMaker& make) {
        const double side = scaledToWidth(kLandscapeChoice.checkSide);
        make.size().equalTo(QSizeF(side, side));
        // Negative, because the mark sits inward from the trailing edge.
        make.trailing().equalToSuperview().offset(-scaledToWidth(kLandscapeChoice.checkTrailing));
        make.centerY().equalToSuperview();
    });
    return check;
}

kit::Label* makeLabel(const QString& text) {
    auto* label = new kit::Label(text);
    // The size is scaled like the lengths, so the title keeps its proportion to the plate.
    label->setFont(appFont(scaledToWidth(kLandscapeChoice.titleFontSize), kit::FontWeight::Medium));
    kit::themeTextColor(label, GlobalPicker::themeTextPrimary());
    return label;
}

void setChecked(kit::Button* button, bool checked) {
    // Looks at direct children only and skips a button that has no mark.
    if (auto* check = button->findChild<kit::ImageView*>(QStringLiteral("check"), Qt::FindDirectChildrenOnly)) check->setHidden(!checked);
}

// Stores first and reloads second, so the reload runs with the new value in place. It posts
// nothing: telling other views is left to the caller.
void changeTradeColors(const BVUserDefaultsKey::Key& key, int value) {
    BVUserDefaults::set(value, key);
    BVTradeColorManager::shared().reloadColors();
}

} // namespace BVLandscapeChoice
