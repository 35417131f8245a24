#include "account/settings/BVSystemSelectionView.h"

#include "account/settings/BVAccountSetCell.h"
#include "base/keys/BVBaseUserDefaultsKeys.h"
#include "base/text/AppFont.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/GlobalPicker.h"
#include "foundation/keys/BVUserDefaultsKey.h"
#include "kit/text/Label.h"
#include "kit/control/Switch.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"

namespace {
// Design lengths of the follow-the-system row.
struct SystemSelectionStyle {
    double titleFont = 14;
    double titleInset = 14;     // the title from the leading side
    double switchInset = 16;    // the switch from the trailing side
};
constexpr SystemSelectionStyle kSystemSelection;

// Unscaled: the row's corner radius and the switch's scale.
constexpr double kRowRadius = 12;
constexpr double kSystemSwitchScale = 0.8;
} // namespace

BVSystemSelectionView::BVSystemSelectionView() : m_titleLabel(new kit::Label), m_selectSwitch(new kit::Switch) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevated());
    setClipsToBounds(true);
    setCornerRadius(kRowRadius);
    m_titleLabel->setText(sys::localized(QStringLiteral("跟随系统")));
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextPrimary());
    m_selectSwitch->setScale(kSystemSwitchScale);
    m_selectSwitch->setOnTintColor(GlobalPicker::themeBlueColor());
    m_selectSwitch->setOn(BVUserDefaults::boolValue(BVUserDefaultsKey::followSystem));
    m_selectSwitch->addAction(kit::ControlEvent::ValueChanged, [this] {
        if (onChange) onChange(m_selectSwitch->isOn());
    });
    addSubview(m_titleLabel);
    addSubview(m_selectSwitch);
}

void BVSystemSelectionView::layoutSubviews() {
    const auto s = [](double v) { return scaledToWidth(v); };
    const auto& st = kSystemSelection;
    const QRectF b = bounds();
    m_titleLabel->setFont(appFont(s(st.titleFont), kit::FontWeight::Medium));
    const QSizeF title = m_titleLabel->intrinsicContentSize();
    m_titleLabel->setFrame(QRectF(s(st.titleInset), (b.height() - title.height()) / 2, title.width(), title.height()));
    const QSizeF sw = m_selectSwitch->intrinsicContentSize();
    m_selectSwitch->setFrame(QRectF(b.width() - s(st.switchInset) - sw.width(), (b.height() - sw.height()) / 2, sw.width(), sw.height()));
    if (isInterfaceRightToLeft()) mirrorSettingsRow(this, b.width());
}

#include "moc_BVSystemSelectionView.cpp"
