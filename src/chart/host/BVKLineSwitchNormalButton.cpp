/*
 * Puts one centred title in a button and dims the whole button while it is not selected. The
 * constructor and later state changes share stateChanged, so the opacity rule stands in one place.
 */
#include "chart/host/BVKLineSwitchNormalButton.h"

#include "base/text/AppFont.h"
#include "chart/palette/ChartPalette.h"
#include "kit/text/Label.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "foundation/palette/TextColors.h"

namespace {

// Unscaled: the title's size and side insets, and the button's opacity when not selected.
constexpr double kSwitchNormalFontSize = 12;
constexpr double kSwitchNormalInset = 5;
constexpr double kSwitchNormalIdleAlpha = 0.7;

} // namespace

BVKLineSwitchNormalButton::BVKLineSwitchNormalButton(QWidget* parent) : kit::Button(parent), m_tLabel(new kit::Label) {
    m_tLabel->setFont(appFont(kSwitchNormalFontSize, kit::FontWeight::Medium));
    m_tLabel->setTextAlignment(kit::TextAlignment::Center);
    kit::themeTextColor(m_tLabel, GlobalPicker::themeTextPrimary());
    addSubview(m_tLabel);
    // The side insets make the button 10 wider than its title.
    m_tLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(kSwitchNormalInset);
        make.trailing().equalToSuperview().offset(-kSwitchNormalInset);
        make.centerY().equalToSuperview();
    });
    // Applies the idle opacity before any state change; during construction this call runs this
    // class's version, even for a derived object.
    stateChanged();
}

void BVKLineSwitchNormalButton::stateChanged() {
    kit::Button::stateChanged();
    setAlpha(isSelected() ? 1.0 : kSwitchNormalIdleAlpha);
}

#include "moc_BVKLineSwitchNormalButton.cpp"
