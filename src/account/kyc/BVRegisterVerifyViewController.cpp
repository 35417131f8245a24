#include "account/kyc/BVRegisterVerifyViewController.h"

#include "account/kyc/BVKycFlow.h"
#include "base/display/DesignValues.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/display/ScreenMetrics.h"
#include "base/button/BVSheetButton.h"
#include "base/button/ButtonLayout.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/layout/LeadingPlacer.h"

namespace {

// Design lengths of the bar's two buttons, scaled to the screen width where used.
struct RegisterVerifyBarStyle {
    double closeSide = 24;
    double serviceSide = 22;
    double sideInset = Design::sideInset; // both buttons from the bar's sides
    double closeCorner = 12;
};
constexpr RegisterVerifyBarStyle kRegisterVerifyBar{};

// Unscaled: how far past its edges the close button takes taps.
constexpr double kCloseReach = 10;

} // namespace

BVRegisterVerifyViewController::BVRegisterVerifyViewController(QObject* parent) : BVRealNameAuthenViewController(parent) {}

void BVRegisterVerifyViewController::viewDidLoad() {
    BVRealNameAuthenViewController::viewDidLoad();
    xNavBar()->leftButton()->setHidden(true);
    m_close = makeSheetCloseButton();
    m_close->setCornerRadius(scaledToWidth(kRegisterVerifyBar.closeCorner));
    m_close->setClipsToBounds(true);
    setHitAreaInsets(m_close, kit::Insets::all(kCloseReach));
    xNavBar()->contentView()->addSubview(m_close);
    m_close->addAction(kit::ControlEvent::TouchUpInside, [weak = QPointer<BVRegisterVerifyViewController>(this)] {
        if (weak) BVKycFlow::leave(weak);
    });
}

// The service button leads, the close button trails.
void BVRegisterVerifyViewController::viewDidLayoutSubviews() {
    BVRealNameAuthenViewController::viewDidLayoutSubviews();
    kit::View* bar = xNavBar()->contentView();
    const double width = bar->bounds().width(), height = bar->bounds().height();
    const bool rtl = view()->isRightToLeft();
    const double close = scaledToWidth(kRegisterVerifyBar.closeSide), service = scaledToWidth(kRegisterVerifyBar.serviceSide),
                 inset = scaledToWidth(kRegisterVerifyBar.sideInset);
    const kit::LeadingPlacer leading{width, rtl};
    const auto place = [&](kit::View* v, double x, double side) { leading(v, x, (height - side) / 2, side, side); };
    place(m_close, width - inset - close, close);
    place(serviceButton(), inset, service);
}

void BVRegisterVerifyViewController::backAction() {
    if (navigationController()) navigationController()->popToRootViewController(true);
}

#include "moc_BVRegisterVerifyViewController.cpp"
