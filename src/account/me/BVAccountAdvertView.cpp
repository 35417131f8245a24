#include "account/me/BVAccountAdvertView.h"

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

constexpr double kSlideSeconds = 0.5;

double as(double v) { return scaledToWidth(v); }

} // namespace

BVAccountAdvertView::BVAccountAdvertView(QWidget* parent) : BVAdvertCarouselView(QStringLiteral("AccountAdvert"), parent) {
    pager()->setClipsToBounds(true);
    pager()->setCornerRadius(isIPad() ? 16 : 12);
    closeButton()->setCornerRadius(16);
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
    const double pagerHeight = as(isIPad() ? 110 : 80);
    const QRectF pagerFrame(as(14), b.height() - as(14) - pagerHeight, b.width() - 2 * as(14), pagerHeight);
    pager()->setFrame(pagerFrame);
    pageControl()->setFrame({0, pagerFrame.bottom() - as(8) - as(3), b.width(), as(3)});
    closeButton()->setFrame({pagerFrame.right() - as(16), pagerFrame.top(), as(16), as(16)});
}

#include "moc_BVAccountAdvertView.cpp"
