/*
 * Keeps a switch in step with one stored boolean. The constructor loads the value into the switch,
 * and a flip writes it back before the callback runs, so the callback already finds the new value
 * in the store. Frames are worked out by hand in the layout pass.
 */
#include "account/settings/BVSettingsSwitchRow.h"

#include "account/settings/BVAccountSetCell.h"
#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/keys/BVUserDefaultsKey.h"
#include "kit/text/Label.h"
#include "kit/control/Switch.h"
#include "kit/theme/Theme.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

namespace {
// Design lengths of a switch row.
struct SettingsSwitchRowStyle {
    double titleFont = Design::bodyFont;
    double titleInset = 14;     // the title from the leading side
    double switchInset = 16;    // the switch from the trailing side
};
constexpr SettingsSwitchRowStyle kSettingsSwitchRow;

// Unscaled: the row's corner radius and the switch's scale.
constexpr double kSwitchRowRadius = 12;
constexpr double kSwitchRowSwitchScale = 0.8;
} // namespace

BVSettingsSwitchRow::BVSettingsSwitchRow(const QString& title, const BVUserDefaultsKey::Key& key)
    : m_titleLabel(new kit::Label), m_selectSwitch(new kit::Switch) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevated());
    setCornerRadius(kSwitchRowRadius);
    setClipsToBounds(true);
    m_titleLabel->setText(title);
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextPrimary());
    m_selectSwitch->setScale(kSwitchRowSwitchScale);
    m_selectSwitch->setOnTintColor(GlobalPicker::themeBlueColor());
    // Set before the action is added below, so loading the stored value is not taken for a flip.
    m_selectSwitch->setOn(BVUserDefaults::boolValue(key));
    // The key is captured by copy, because the constructor's reference may end before the first
    // flip.
    m_selectSwitch->addAction(kit::ControlEvent::ValueChanged, [this, key] {
        const bool on = m_selectSwitch->isOn();
        BVUserDefaults::set(on, key);
        // Checked at each flip, so the callback may be left empty or assigned after construction.
        if (onChange) onChange(on);
    });
    addSubview(m_titleLabel);
    addSubview(m_selectSwitch);
}

void BVSettingsSwitchRow::layoutSubviews() {
    const auto& st = kSettingsSwitchRow;
    const QRectF b = bounds();
    // The font comes before the measurement, which depends on it.
    m_titleLabel->setFont(appFont(scaledToWidth(st.titleFont), kit::FontWeight::Medium));
    const QSizeF title = m_titleLabel->intrinsicContentSize();
    m_titleLabel->setFrame(QRectF(scaledToWidth(st.titleInset), (b.height() - title.height()) / 2, title.width(), title.height()));
    const QSizeF sw = m_selectSwitch->intrinsicContentSize();
    // In a row 343 wide with a switch 51 wide, at a scale of 1, the switch starts at 343 - 16 - 51
    // = 276.
    m_selectSwitch->setFrame(QRectF(b.width() - scaledToWidth(st.switchInset) - sw.width(), (b.height() - sw.height()) / 2, sw.width(), sw.height()));
    // Flips the finished left-to-right frames, so it has to stay last.
    if (isInterfaceRightToLeft()) mirrorSettingsRow(this, b.width());
}

#include "moc_BVSettingsSwitchRow.cpp"
