#include "account/security/BVSecuritySafetyView.h"

#include "account/bindings/BVChangePasswordTipsView.h"
#include "account/bindings/BVChangePasswordViewController.h"
#include "account/bindings/BVVerifyPasswordBaseViewController.h"
#include "account/bindings/BVChangeVerifyPasswordViewController.h"
#include "account/keys/BVAccountUserDefaultsKeys.h"
#include "account/palette/AccountPalette.h"
#include "account/security/BVSecurityRowParts.h"
#include "account/security/BVSecuritySafetyShowViewController.h"
#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/alert/BVAlertView.h"
#include "base/button/ButtonLayout.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/screen/OwningViewController.h"
#include "base/sheet/BVPanModal.h"
#include "base/graphic/BVSecurityArrow.h"
#include "foundation/keys/BVUserDefaults.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/control/Switch.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>

using BVSecurityRowParts::mirrored;

namespace {

// Design lengths of the secure mode row, scaled to the screen's width.
struct SafetyRowStyle {
    double titleInset = 14;     // the title from the row's leading side
    double switchInset = 16;    // the switch from its trailing side
    double infoGap = 4;         // the info button after the title
    double infoSide = 12;
    double titleFont = Design::bodyFont;
};
constexpr SafetyRowStyle kSafetyRow;
constexpr double kSafetyRowRadius = 12;  // not scaled
constexpr double kSafetySwitchScale = 0.8;  // the switch drawn smaller than the kit's

} // namespace

BVSecuritySafetyView::BVSecuritySafetyView(QWidget* parent)
    : kit::View(parent), m_title(new kit::Label(sys::localized(QStringLiteral("保密模式")))), m_info(new kit::Button), m_switch(new kit::Switch) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevated());
    setCornerRadius(kSafetyRowRadius);
    setClipsToBounds(true);
    addSubview(m_title);
    addSubview(m_info);
    addSubview(m_switch);
    m_info->setHidden(true);
    m_info->setBackgroundImage(kit::Image::named(QStringLiteral("trade_info")).withRenderingMode(kit::Image::RenderingMode::Template));
    m_info->setTintColor(GlobalPicker::themeBlueColor());
    setHitAreaInsets(m_info, kit::Insets::all(12));
    QPointer<BVSecuritySafetyView> weak(this);
    m_info->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        kit::ViewController* owner = weak ? owningViewController(weak) : nullptr;
        if (owner) presentPanModal(owner, new BVSecuritySafetyShowViewController);
    });
    kit::themeTextColor(m_title, GlobalPicker::themeTextPrimary());
    m_switch->setOnTintColor(GlobalPicker::themeBlueColor());
    m_switch->setScale(kSafetySwitchScale);
    m_switch->setOn(BVUserDefaults::boolValue(BVUserDefaultsKey::secureModeKey));
    // Only the user's own change is stored; showing the row writes nothing.
    m_switch->addAction(kit::ControlEvent::ValueChanged, [this] { BVUserDefaults::set(m_switch->isOn(), BVUserDefaultsKey::secureModeKey); });
}

void BVSecuritySafetyView::layoutSubviews() {
    m_title->setFont(appFont(scaledToWidth(kSafetyRow.titleFont), kit::FontWeight::Medium));
    const double w = bounds().width(), h = bounds().height();
    const QSizeF title = m_title->intrinsicContentSize();
    const QSizeF sw = m_switch->intrinsicContentSize();
    m_title->setFrame(mirrored({scaledToWidth(kSafetyRow.titleInset), (h - title.height()) / 2, title.width(), title.height()}, w));
    m_switch->setFrame(mirrored({w - scaledToWidth(kSafetyRow.switchInset) - sw.width(), (h - sw.height()) / 2, sw.width(), sw.height()}, w));
    const double info = scaledToWidth(kSafetyRow.infoSide);
    m_info->setFrame(mirrored({scaledToWidth(kSafetyRow.titleInset) + title.width() + scaledToWidth(kSafetyRow.infoGap), (h - info) / 2, info, info}, w));
}

#include "moc_BVSecuritySafetyView.cpp"
