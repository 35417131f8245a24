#include "account/me/BVAccountAdvertView.h"

#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/advert/BVAdvertDisplayManager.h"
#include "base/pager/FSPageControl.h"
#include "base/pager/FSPagerView.h"
#include "base/screen/OwningViewController.h"
#include "foundation/routing/BVURLNavigator.h"
#include "kit/anim/Animate.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "network/BVAPISession.h"

#include <QPointer>

namespace {

// Design lengths of the advert strip, scaled to the screen width where used.
struct AccountAdvertStyle {
    double pagerHeight = 80;
    double pagerHeightTablet = 110;
    double pagerInset = 14;          // the pager from the view's sides and bottom
    double dotsBottom = 8;           // the page dots above the pager's bottom
    double dotsHeight = 3;
    double closeSide = 16;           // the close button, at the pager's top trailing corner
};
constexpr AccountAdvertStyle kAccountAdvert;

// Unscaled: the pager's corners (phone, tablet) and the close button's.
constexpr double kAdvertPagerCornerRadius = 12;
constexpr double kAdvertPagerCornerRadiusTablet = 16;
constexpr double kAdvertCloseCornerRadius = 16;

constexpr double kSlideSeconds = 0.5;

} // namespace

BVAccountAdvertView::BVAccountAdvertView(QWidget* parent) : BVAdvertCarouselView(QStringLiteral("AccountAdvert"), parent) {
    pager()->setClipsToBounds(true);
    pager()->setCornerRadius(isIPad() ? kAdvertPagerCornerRadiusTablet : kAdvertPagerCornerRadius);
    closeButton()->setCornerRadius(kAdvertCloseCornerRadius);
}

void BVAccountAdvertView::tapItem(int index) {
    if (index < 0 || index >= advertList().size()) return;
    const QString route = advertTapRoute(advertList().at(index), isLoggedIn());
    if (route.isEmpty()) return;
    kit::ViewController* owner = owningViewController(this);
    QObject* context = nullptr;
    if (route == QLatin1String("bv://user/login")) context = owner;
    else if (owner) context = owner->navigationController();
    if (context) BVURLNavigator::shared().open(route, context);
}

void BVAccountAdvertView::closeButtonAction() {
    QPointer<BVAccountAdvertView> weak(this);
    QRectF target = frame();
    target.moveLeft(target.x() + screenWidth());
    kit::animate(kSlideSeconds, [weak, target] {
        if (weak) weak->setFrame(target);
    }, [weak](bool) {
        if (!weak) return;
        const auto callback = weak->closeCallback;
        weak->removeFromSuperview();
        if (callback) callback();
    });
}

void BVAccountAdvertView::layoutSubviews() {
    const QRectF b = bounds();
    const auto& st = kAccountAdvert;
    const double pagerHeight = scaledToWidth(isIPad() ? st.pagerHeightTablet : st.pagerHeight);
    const QRectF pagerFrame(scaledToWidth(st.pagerInset), b.height() - scaledToWidth(st.pagerInset) - pagerHeight, b.width() - 2 * scaledToWidth(st.pagerInset), pagerHeight);
    pager()->setFrame(pagerFrame);
    pageControl()->setFrame({0, pagerFrame.bottom() - scaledToWidth(st.dotsBottom) - scaledToWidth(st.dotsHeight), b.width(), scaledToWidth(st.dotsHeight)});
    // The close tab sits in the pager's top trailing corner, rounded on that corner and the one across.
    const bool rtl = isInterfaceRightToLeft();
    const double closeX = rtl ? pagerFrame.left() : pagerFrame.right() - scaledToWidth(st.closeSide);
    closeButton()->setFrame({closeX, pagerFrame.top(), scaledToWidth(st.closeSide), scaledToWidth(st.closeSide)});
    closeButton()->setMaskedCorners(rtl ? unsigned(kit::TopLeftCorner | kit::BottomRightCorner) : unsigned(kit::TopRightCorner | kit::BottomLeftCorner));
}

#include "moc_BVAccountAdvertView.cpp"
