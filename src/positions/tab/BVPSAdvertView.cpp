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

namespace {

// Design lengths of the advert card, scaled to the screen width where used.
struct PSAdvertStyle {
    double dotsHeight = 6;     // the page dots' row
    double dotsBottom = 8;     // under the dots
    double closeSide = 16;     // the close button at the top trailing corner
};
constexpr PSAdvertStyle kPSAdvert{};

// Unscaled: the pager's and the close button's corner radius, as the card's.
constexpr double kPSAdvertRadius = 12;

} // namespace

BVPSAdvertView::BVPSAdvertView(QWidget* parent) : BVAdvertCarouselView(BVPSAdvertDisplayManager().prefix, parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevated());
    // The pager fills the card: rounded as the card is, its pictures take the round corners.
    pager()->setClipsToBounds(true);
    pager()->setCornerRadius(kPSAdvertRadius);
    closeButton()->setCornerRadius(kPSAdvertRadius);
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
    const double dots = scaledToWidth(kPSAdvert.dotsHeight), close = scaledToWidth(kPSAdvert.closeSide);
    pageControl()->setFrame({0, b.height() - scaledToWidth(kPSAdvert.dotsBottom) - dots, b.width(), dots});
    closeButton()->setFrame({b.width() - close, 0, close, close});
}

#include "moc_BVPSAdvertView.cpp"
