#include "positions/tab/BVPSAdvertView.h"

#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/pager/FSPageControl.h"
#include "base/pager/FSPagerView.h"
#include "base/screen/OwningViewController.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"
#include "foundation/routing/BVURLNavigator.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/theme/Theme.h"
#include "network/BVAPISession.h"
#include "positions/palette/PositionsPalette.h"

#include <QPainterPath>

namespace {

// Design lengths of the advert card, scaled to the screen width where used.
struct PSAdvertStyle {
    double dotsHeight = 6;     // the page dots' row
    double dotsBottom = 8;     // under the dots
    double dotWidth = 6;       // a page's dot
    double currentDotWidth = 8;
    double dotHeight = 3;
    double dotGap = 2;         // between two dots
    double closeSide = 16;     // the close button at the top trailing corner
};
constexpr PSAdvertStyle kPSAdvert{};

// Unscaled: the pager's and the close button's corner radius, as the card's.
constexpr double kPSAdvertRadius = 12;

// A dot `width` wide and the dots' height, centred on its place in the row (a square as wide as the
// other pages' dots).
QPainterPath advertDot(double width) {
    const double slot = scaledToWidth(kPSAdvert.dotWidth), height = scaledToWidth(kPSAdvert.dotHeight);
    QPainterPath path;
    path.addRoundedRect(QRectF((slot - width) / 2, (slot - height) / 2, width, height), height / 2, height / 2);
    return path;
}

} // namespace

BVPSAdvertView::BVPSAdvertView(QWidget* parent) : BVAdvertCarouselView(BVPSAdvertDisplayManager().prefix, parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevated());
    // The pager fills the card: rounded as the card is, its pictures take the round corners.
    pager()->setClipsToBounds(true);
    pager()->setCornerRadius(kPSAdvertRadius);
    closeButton()->setCornerRadius(kPSAdvertRadius);
    // Short white bars 2 apart, the current page's longer and opaque.
    FSPageControl* dots = pageControl();
    dots->setItemSpacing(scaledToWidth(kPSAdvert.dotWidth));
    dots->setInteritemSpacing(scaledToWidth(kPSAdvert.dotGap));
    dots->setPath(advertDot(scaledToWidth(kPSAdvert.dotWidth)), FSControlState::normal);
    dots->setPath(advertDot(scaledToWidth(kPSAdvert.currentDotWidth)), FSControlState::selected);
    dots->setFillColor(GlobalPicker::positionsAdvertDot(), FSControlState::normal);
    dots->setFillColor(GlobalPicker::textOnAccent(), FSControlState::selected);
}

QString BVPSAdvertView::routeForTap(int index, bool loggedIn) const {
    if (index < 0 || index >= advertList().size()) return {};
    return advertTapRoute(advertList().at(index), loggedIn);
}

// The sign-in opens from the screen that shows the card, an advert's page on its navigation (none
// without one).
void BVPSAdvertView::tapItem(int index) {
    const QString route = routeForTap(index, isLoggedIn());
    if (route.isEmpty()) return;
    kit::ViewController* owner = owningViewController(this);
    QObject* context = nullptr;
    if (route == QLatin1String("bv://user/login")) context = owner;
    else if (owner) context = owner->navigationController();
    BVURLNavigator::shared().open(route, context);
}

void BVPSAdvertView::layoutSubviews() {
    const QRectF b = bounds();
    pager()->setFrame(b);
    const double dots = scaledToWidth(kPSAdvert.dotsHeight), close = scaledToWidth(kPSAdvert.closeSide);
    pageControl()->setFrame({0, b.height() - scaledToWidth(kPSAdvert.dotsBottom) - dots, b.width(), dots});
    // The close tab in the top trailing corner, rounded on that corner and the one across.
    const bool rtl = isInterfaceRightToLeft();
    closeButton()->setFrame({rtl ? 0 : b.width() - close, 0, close, close});
    closeButton()->setMaskedCorners(rtl ? unsigned(kit::TopLeftCorner | kit::BottomRightCorner)
                                        : unsigned(kit::TopRightCorner | kit::BottomLeftCorner));
}

#include "moc_BVPSAdvertView.cpp"
