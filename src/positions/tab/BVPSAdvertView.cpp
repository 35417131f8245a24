#include "positions/tab/BVPSAdvertView.h"

#include "base/display/ScreenMetrics.h"
#include "base/pager/FSPageControl.h"
#include "base/pager/FSPagerView.h"
#include "base/screen/OwningViewController.h"
#include "foundation/GlobalPicker.h"
#include "foundation/routing/BVURLNavigator.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/theme/Theme.h"
#include "network/BVAPISession.h"

BVPSAdvertView::BVPSAdvertView(QWidget* parent) : BVAdvertCarouselView(BVPSAdvertDisplayManager().prefix, parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevated());
    // The pager fills the card: rounded as the card is, its pictures take the round corners.
    pager()->setClipsToBounds(true);
    pager()->setCornerRadius(12);
    closeButton()->setCornerRadius(12);
}

QString BVPSAdvertView::routeForTap(int index, bool loggedIn) const {
    if (index < 0 || index >= advertList().size()) return {};
    return advertTapRoute(advertList().at(index), loggedIn);
}

void BVPSAdvertView::tapItem(int index) {
    const QString route = routeForTap(index, isLoggedIn());
    if (route.isEmpty()) return;
    kit::ViewController* owner = owningViewController(this);
    QObject* context = owner ? (owner->navigationController() ? static_cast<QObject*>(owner->navigationController()) : owner) : nullptr;
    BVURLNavigator::shared().open(route, context);
}

void BVPSAdvertView::layoutSubviews() {
    const QRectF b = bounds();
    pager()->setFrame(b);
    pageControl()->setFrame({0, b.height() - scaledToWidth(8) - scaledToWidth(6), b.width(), scaledToWidth(6)});
    closeButton()->setFrame({b.width() - scaledToWidth(16), 0, scaledToWidth(16), scaledToWidth(16)});
}

#include "moc_BVPSAdvertView.cpp"
