#include "account/panels/BVAccountFooterView.h"

#include "shared/panels/BVAccountPayoutButton.h"
#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/route/BVVerificationRoutes.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/popup/BVAlertsNotPassedViewController.h"
#include "base/screen/OwningViewController.h"
#include "base/sheet/BVPanModal.h"
#include "account/palette/AccountPalette.h"
#include "foundation/routing/BVURLNavigator.h"
#include "kit/GradientView.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/gesture/Gestures.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>
#include <algorithm>

namespace {
// Design lengths of the footer's button.
struct AccountFooterStyle {
    double font = 14;
    double sideInset = 14;      // the button from each side
    double bottomGap = 12;      // the button above the tab bar
};
constexpr AccountFooterStyle kAccountFooter;

// Unscaled: the button's least width and its corner radius.
constexpr double kFooterMinimumWidth = 200;
constexpr double kFooterRadius = 10;
} // namespace

BVAccountFooterView::BVAccountFooterView(QWidget* parent) : kit::View(parent) {
    m_button = new kit::Button(sys::localized(QStringLiteral("切换到模拟账户")));
    kit::themeTitleColor(m_button, GlobalPicker::themeTextPrimary());
    kit::themeBackgroundColor(m_button, GlobalPicker::themeBackgroundElevated());
    m_button->setClipsToBounds(true);
    addSubview(m_button);
    const auto subject = switchToDemoTrigger;
    m_button->addAction(kit::ControlEvent::TouchUpInside, [subject] { subject.onNext(rx::Unit()); });
}

void BVAccountFooterView::layoutSubviews() {
    kit::View::layoutSubviews();
    const double w = bounds().width();
    m_button->titleLabel()->setFont(appFont(scaledToWidth(kAccountFooter.font), kit::FontWeight::Medium));
    m_button->setCornerRadius(kFooterRadius);
    // Inset from each side, but never narrower than the least width: on a narrow screen the sides give way.
    const double width = std::max(kFooterMinimumWidth, w - 2 * scaledToWidth(kAccountFooter.sideInset));
    m_button->setFrame({(w - width) / 2, 0, width, std::max(0.0, bounds().height() - scaledToWidth(kAccountFooter.bottomGap) - tabBarTotalHeight())});
}

#include "moc_BVAccountFooterView.cpp"
