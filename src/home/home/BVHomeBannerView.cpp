/*
 * Shows banners as a looping picture pager with page dots laid over its bottom edge. The data
 * source and delegate work comes from the shared BVHomePictureCarousel, which Private specialises
 * for this view and its model. setModelList updates the items, the dots and the pager together,
 * and tapItem turns a banner into a route that depends on whether the user is signed in.
 */
#include "home/home/BVHomeBannerView.h"

#include "base/display/ScreenMetrics.h"
#include "home/palette/HomePalette.h"
#include "home/home/BVHomePictureCarousel.h"
#include "home/home/BVHomeRecords.h"
#include "kit/theme/Theme.h"
#include "network/BVAPISession.h"
#include "foundation/palette/BackdropColors.h"
#include "foundation/palette/SurfaceColors.h"

namespace {

// Design lengths of the page dots, scaled to the screen width where used.
struct HomeBannerStyle {
    double dotsBottom = 8;
    double dotsHeight = 4;
    double dotWidth = 4;
    double currentDotWidth = 10;
};
constexpr HomeBannerStyle kHomeBanner{};

// Unscaled: the carousel's corner radius and the gap between its page dots.
constexpr double kHomeBannerCornerRadius = 16;
constexpr double kHomeBannerDotSpacing = 2;
} // namespace

// The template supplies view, pager, dots and items; the last argument names the model field that
// holds the picture.
struct BVHomeBannerView::Private : BVHomePictureCarousel<BVHomeBannerView, BVHomeBannerModel, &BVHomeBannerModel::image> {};

BVHomeBannerView::BVHomeBannerView(QWidget* parent) : kit::View(parent), d(std::make_unique<Private>()) {
    d->view = this;
    setBackgroundColor(Qt::transparent);
    setCornerRadius(kHomeBannerCornerRadius);
    setClipsToBounds(true);
    d->pager = new FSPagerView;
    d->pager->registerCell(BVHomeBlocks::cellIdentifier(), [] { return new BVHomeBannerCell(BVHomeBlocks::cellIdentifier()); });
    d->pager->setAutomaticSlidingInterval(2.5);
    d->pager->setInfinite(true);
    d->pager->setCornerRadius(kHomeBannerCornerRadius);
    d->pager->setClipsToBounds(true);
    d->pager->dataSource = d.get();
    d->pager->delegate = d.get();
    kit::themeBackgroundColor(d->pager, GlobalPicker::themeBackgroundElevated());
    d->dots = new FSPageControl;
    // The dots' frame spans the full width above the pager, so they must let touches through to
    // the banner below.
    d->dots->setUserInteractionEnabled(false);
    // The current page's dot wider and white, the others white at half strength.
    d->dots->setInteritemSpacing(kHomeBannerDotSpacing);
    d->dots->setDotSize({scaledToWidth(kHomeBanner.dotWidth), scaledToWidth(kHomeBanner.dotsHeight)}, FSControlState::normal);
    d->dots->setDotSize({scaledToWidth(kHomeBanner.currentDotWidth), scaledToWidth(kHomeBanner.dotsHeight)}, FSControlState::selected);
    d->dots->setFillColor(GlobalPicker::homeAdvertPageDot(), FSControlState::normal);
    d->dots->setFillColor(GlobalPicker::pageDotSelected(), FSControlState::selected);
    addSubview(d->pager);
    // Added after the pager so that the dots are drawn over the pictures.
    addSubview(d->dots);
}

BVHomeBannerView::~BVHomeBannerView() {
    // The pager's plain pointers to Private are cleared before d is destroyed.
    d->pager->dataSource = nullptr;
    d->pager->delegate = nullptr;
}

void BVHomeBannerView::setModelList(const QList<BVHomeBannerModel>& banners) {
    // The items go in first because the reload reads them; the dot count follows the same list, so
    // an empty list gives no pages.
    d->items = banners;
    d->dots->setNumberOfPages(int(banners.size()));
    d->pager->reloadData();
}

const QList<BVHomeBannerModel>& BVHomeBannerView::bannerList() const { return d->items; }
FSPagerView* BVHomeBannerView::pagerView() const { return d->pager; }

void BVHomeBannerView::tapItem(int index) {
    if (index < 0 || index >= d->items.size()) return;
    // The sign-in state is read at the time of the tap, so the same banner can lead to different
    // routes before and after signing in.
    const QString route = bannerTapRoute(d->items.at(index), isLoggedIn());
    BVHomeBlocks::openRoute(this, route, route == QLatin1String("bv://user/login"));
}

void BVHomeBannerView::layoutSubviews() {
    const QRectF b = bounds();
    d->pager->setFrame(b);
    const double dotsH = scaledToWidth(kHomeBanner.dotsHeight);
    // At scale 1 in a banner 140 high, the dots' top is 140 - 8 - 4 = 128, which leaves 8 below
    // them.
    d->dots->setFrame({0, b.height() - scaledToWidth(kHomeBanner.dotsBottom) - dotsH, b.width(), dotsH});
}

#include "moc_BVHomeBannerView.cpp"
