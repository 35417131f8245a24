#include "account/kyc/BVRegisterVerifyViewController.h"

#include "account/kyc/BVKycFlow.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/display/ScreenMetrics.h"
#include "base/button/BVSheetButton.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/layout/LeadingPlacer.h"

namespace {

// Design lengths of the bar's two buttons, scaled to the screen width where used.
struct RegisterVerifyBarStyle {
    double closeSide = 24;
    double serviceSide = 22;
    double sideInset = 16;   // both buttons from the bar's sides
};
constexpr RegisterVerifyBarStyle kRegisterVerifyBar{};

} // namespace

BVRegisterVerifyViewController::BVRegisterVerifyViewController(QObject* parent) : BVRealNameAuthenViewController(parent) {}

void BVRegisterVerifyViewController::viewDidLoad() {
    BVRealNameAuthenViewController::viewDidLoad();
    xNavBar()->leftButton()->setHidden(true);
    m_close = makeSheetCloseButton();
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
