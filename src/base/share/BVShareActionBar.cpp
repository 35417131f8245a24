/*
 * Builds the panel's three buttons and routes their taps: save and share go to the subclass
 * through chooseAction, cancel goes to the view controller that owns the bar. No frames are set
 * here, so the buttons and the label stay unplaced until the subclass lays them out.
 */
#include "base/share/BVShareActionBar.h"

#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "base/screen/OwningViewController.h"
#include "base/share/BVShareButton.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/controller/ViewController.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

namespace {
constexpr double kCornerRadius = 20;
constexpr double kCancelFont = 14;  // scaled
} // namespace

BVShareActionBar::BVShareActionBar(QWidget* parent) : kit::View(parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevated());
    setCornerRadius(kCornerRadius);
    setMaskedCorners(kit::TopCorners);
    setClipsToBounds(true);
    m_disButton = new kit::Button;
    kit::themeBackgroundColor(m_disButton, GlobalPicker::themeBackgroundElevated());
    m_cancelLabel = new kit::Label(sys::localized(QStringLiteral("取消")));
    m_cancelLabel->setFont(appFont(scaledToWidth(kCancelFont)));
    kit::themeTextColor(m_cancelLabel, GlobalPicker::themeTextPrimary());
    m_disButton->addSubview(m_cancelLabel);
    m_saveButton = new BVShareButton(QStringLiteral("share_save_picture"), sys::localized(QStringLiteral("保存图片")));
    m_shareButton = new BVShareButton(QStringLiteral("share_share"), sys::localized(QStringLiteral("分享图片")));
    for (kit::View* part : std::initializer_list<kit::View*>{m_disButton, m_saveButton, m_shareButton}) addSubview(part);
    // The virtual call runs at tap time, when the subclass is complete; called straight from this
    // constructor it would meet the pure virtual.
    m_saveButton->addAction(kit::ControlEvent::TouchUpInside, [this] { chooseAction(1); });
    m_shareButton->addAction(kit::ControlEvent::TouchUpInside, [this] { chooseAction(2); });
    m_disButton->addAction(kit::ControlEvent::TouchUpInside, [this] {
        // Looked up at each tap, since the bar may not be in a screen yet when it is built;
        // without an owner the tap does nothing.
        if (kit::ViewController* owner = owningViewController(this)) owner->dismiss(true);
    });
}

#include "moc_BVShareActionBar.cpp"
