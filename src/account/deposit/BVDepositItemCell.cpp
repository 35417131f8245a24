/*
 * Draws one preset amount as a rounded tile with a centred bold label, and marks it with a border
 * when it is checked. The label's text is set from outside through titleLabel, while the font is
 * renewed here at each layout pass.
 */
#include "account/deposit/BVDepositItemCell.h"

#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "account/palette/AccountPalette.h"
#include "kit/text/Label.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "foundation/palette/TextColors.h"

namespace {
// The radius is used unscaled, unlike the font size below.
constexpr double kPresetCornerRadius = 10;
constexpr double kPresetFontSize = 16;
} // namespace

BVDepositItemCell::BVDepositItemCell(const QString& reuseIdentifier, QWidget* parent) : kit::CollectionViewCell(reuseIdentifier, parent) {
    setCornerRadius(kPresetCornerRadius);
    setClipsToBounds(true);
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundPresetTile());
    m_title = new kit::Label;
    m_title->setFont(appFont(scaledToWidth(kPresetFontSize), kit::FontWeight::Bold));
    kit::themeTextColor(m_title, GlobalPicker::themeTextPrimary());
    contentView()->addSubview(m_title);
    m_title->makeConstraints([](kit::ConstraintMaker& make) { make.center().equalToSuperview(); });
    // Starts the tile unchecked through the same path as later changes, so the flag and the border
    // agree from the start.
    setCheck(false);
}

void BVDepositItemCell::setCheck(bool check) {
    m_isCheck = check;
    // Width and colour are written in both cases, so a reused tile does not keep the border of the
    // item it showed before.
    setBorderWidth(check ? 1 : 0);
    setBorderColor(check ? GlobalPicker::themeBlueColor() : QColor(Qt::transparent));
}

// The size follows the screen's width, set again at every pass.
void BVDepositItemCell::layoutSubviews() {
    m_title->setFont(appFont(scaledToWidth(kPresetFontSize), kit::FontWeight::Bold));
    kit::CollectionViewCell::layoutSubviews();
}

#include "moc_BVDepositItemCell.cpp"
