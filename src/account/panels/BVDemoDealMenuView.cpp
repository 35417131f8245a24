/*
 * Builds the menu of a demo account's header: a full-width gradient button near the top and a
 * section title held to the bottom. The constructor makes the views and wires the tap to
 * switchToRealTrigger; layoutSubviews() sets fonts and frames again from the design lengths on
 * each pass. Switching accounts is left to whoever subscribes to the trigger.
 */
#include "account/panels/BVDemoDealMenuView.h"

#include "base/display/DesignValues.h"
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
#include "account/panels/BVAccountHeaderLayout.h"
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
#include "foundation/palette/BackdropColors.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>
#include <algorithm>

using BVAccountHeaderLayout::leading;

namespace {
// Design lengths of the demo account's menu.
struct DemoDealMenuStyle {
    double buttonFont = Design::subtitleFont;
    double buttonTop = 16;
    double buttonHeight = 42;    // rounded to a half of it
    double titleFont = 15;
    double titleInset = 6;       // the title from the leading side
    double titleBottom = 14;     // the title above the view's bottom
};
constexpr DemoDealMenuStyle kDemoDealMenu;
} // namespace

BVDemoDealMenuView::BVDemoDealMenuView(QWidget* parent) : kit::View(parent) {
    m_button = new kit::Button(sys::localized(QStringLiteral("切换到真实账户")));
    m_button->setTitleColor(GlobalPicker::textOnAccent());
    m_button->setClipsToBounds(true);
    // The gradient of the withdraw button, under the title, following the theme.
    m_bgLayer = new kit::GradientView;
    // The gradient covers the whole button, so it must let taps through to it.
    m_bgLayer->setUserInteractionEnabled(false);
    m_bgLayer->setLocations({0, 0.99});
    m_bgLayer->setStartPoint({-0.03, 0.13});
    m_bgLayer->setEndPoint({0.73, 0.73});
    m_button->insertSubview(m_bgLayer, 0);
    QPointer<kit::GradientView> layer(m_bgLayer);
    kit::Theme::bind(m_bgLayer, QStringLiteral("demoMenuGradient"), [layer](int index) {
        if (!layer) return;
        // Theme index 0 takes the payout gradient; every other index takes the shadow pair.
        if (index == 0) layer->setColors({GlobalPicker::payoutGradientStart(), GlobalPicker::payoutGradientEnd()});
        else layer->setColors({GlobalPicker::payoutShadowStart(), GlobalPicker::payoutShadowEnd()});
    });
    m_title = new kit::Label(sys::localized(QStringLiteral("更多服务")));
    kit::themeTextColor(m_title, GlobalPicker::themeTextSoft());
    addSubview(m_button);
    addSubview(m_title);
    // The action holds its own copy of the subject, so it does not reach through this view. That
    // relies on copies sharing their subscribers: an onNext on the copy has to arrive at those of
    // the member.
    const auto subject = switchToRealTrigger;
    m_button->addAction(kit::ControlEvent::TouchUpInside, [subject] { subject.onNext(rx::Unit()); });
}

void BVDemoDealMenuView::layoutSubviews() {
    kit::View::layoutSubviews();
    const double w = bounds().width();
    const auto& st = kDemoDealMenu;
    m_button->titleLabel()->setFont(appFont(scaledToWidth(st.buttonFont), kit::FontWeight::Semibold));
    // Half the height gives fully round ends: 42 makes a radius of 21.
    m_button->setCornerRadius(scaledToWidth(st.buttonHeight / 2));
    m_button->setFrame({0, scaledToWidth(st.buttonTop), w, scaledToWidth(st.buttonHeight)});
    // Has to follow the button's setFrame, as it takes the button's new bounds.
    m_bgLayer->setFrame(m_button->bounds());
    m_bgLayer->setCornerRadius(scaledToWidth(st.buttonHeight / 2));
    m_title->setFont(appFont(scaledToWidth(st.titleFont), kit::FontWeight::Semibold));
    // Measured after the font is set, since the size depends on it.
    const QSizeF title = m_title->intrinsicContentSize();
    // Counted up from the bottom: in a view 100 high, at a scale of 1, a title 18 high starts at
    // 100 - 14 - 18 = 68. leading() gets the width so that it can put the frame on the leading
    // side.
    m_title->setFrame(leading({scaledToWidth(st.titleInset), bounds().height() - scaledToWidth(st.titleBottom) - title.height(), title.width(), title.height()}, w));
}

#include "moc_BVDemoDealMenuView.cpp"
