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
constexpr double kRowRadius = 12;  // not scaled
} // namespace

BVSystemSelectionView::BVSystemSelectionView() : m_titleLabel(new kit::Label), m_selectSwitch(new kit::Switch) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevated());
    setClipsToBounds(true);
    setCornerRadius(kRowRadius);
    m_titleLabel->setText(sys::localized(QStringLiteral("跟随系统")));
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextPrimary());
    m_selectSwitch->setScale(0.8);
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
    const QRectF b = bounds();
    m_titleLabel->setFont(appFont(s(14), kit::FontWeight::Medium));
    const QSizeF title = m_titleLabel->intrinsicContentSize();
    m_titleLabel->setFrame(QRectF(s(14), (b.height() - title.height()) / 2, title.width(), title.height()));
    const QSizeF sw = m_selectSwitch->intrinsicContentSize();
    m_selectSwitch->setFrame(QRectF(b.width() - s(16) - sw.width(), (b.height() - sw.height()) / 2, sw.width(), sw.height()));
    if (isInterfaceRightToLeft()) mirrorSettingsRow(this, b.width());
}

#include "moc_BVSystemSelectionView.cpp"
