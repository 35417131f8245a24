/*
 * Shows a self-advancing picture carousel of adverts with page dots and a close button. Calling
 * configure passes the adverts through the display manager, keeps the result in the shared item
 * list, and refreshes the dots and the pager from it. Private serves as the pager's data source
 * and delegate through its carousel base, so the pager holds raw pointers to it that must be
 * cleared before it goes. A tapped item is turned into a route that depends on the login state,
 * while closing is left to the onClose callback. Frames are computed by hand in layoutSubviews.
 */
#include "home/home/BVHomeAdvertView.h"

#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/advert/BVAdvertDisplayManager.h"
#include "home/palette/HomePalette.h"
#include "home/home/BVHomePictureCarousel.h"
#include "home/home/BVHomeRecords.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/theme/Theme.h"
#include "network/BVAPISession.h"
#include "foundation/palette/BackdropColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>

namespace {

// Design lengths, scaled to the screen width where used.
struct HomeAdvertStyle {
    double closeSide = 16;
    double closeImageInset = 2;   // around the cross inside the close button
    double closeHitOutset = 8;    // the close button's touch area reaches this far past it
    double dotsBottom = 8;
    double dotsHeight = 3;
    // The current dot is wider by 2 at the same height, so it stands out by shape as well as by
    // colour.
    double dotWidth = 6, currentDotWidth = 8;
};
constexpr HomeAdvertStyle kHomeAdvert{};

// Unscaled: the close button's corner radius.
constexpr double kAdvertCloseCorner = 12;

// Unscaled: the carousel's corner radius and the gap between its page dots.
constexpr double kAdvertCornerRadius = 12;
constexpr double kAdvertDotSpacing = 2;

} // namespace

// The carousel base is given the picture member adpic; the constructor fills in its view, pager
// and dots, and configure its items.
struct BVHomeAdvertView::Private : BVHomePictureCarousel<BVHomeAdvertView, BVAdvertModel, &BVAdvertModel::adpic> {
    kit::Button* close = nullptr;
    BVAdvertDisplayManager manager{QStringLiteral("HomeAdvert")};
};

BVHomeAdvertView::BVHomeAdvertView(QWidget* parent) : kit::View(parent), d(std::make_unique<Private>()) {
    // The base's link back to this view, set before Private becomes the pager's data source and
    // delegate.
    d->view = this;
    setCornerRadius(kAdvertCornerRadius);
    setClipsToBounds(true);
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevated());
    d->pager = new FSPagerView;
    // The cell type is registered under its identifier before configure first reloads the pager.
    d->pager->registerCell(BVHomeBlocks::cellIdentifier(), [] { return new BVHomeBannerCell(BVHomeBlocks::cellIdentifier()); });
    d->pager->setAutomaticSlidingInterval(5);
    d->pager->setInfinite(true);
    d->pager->dataSource = d.get();
    d->pager->delegate = d.get();
    d->dots = new FSPageControl;
    // The dots are an indicator only; a touch on them is not theirs to handle.
    d->dots->setUserInteractionEnabled(false);
    // Jumping dots, the current one wider and white, the others white at half strength.
    d->dots->setInteritemSpacing(kAdvertDotSpacing);
    d->dots->setDotSize({scaledToWidth(kHomeAdvert.dotWidth), scaledToWidth(kHomeAdvert.dotsHeight)}, FSControlState::normal);
    d->dots->setDotSize({scaledToWidth(kHomeAdvert.currentDotWidth), scaledToWidth(kHomeAdvert.dotsHeight)}, FSControlState::selected);
    d->dots->setFillColor(GlobalPicker::homeAdvertPageDot(), FSControlState::normal);
    d->dots->setFillColor(GlobalPicker::pageDotSelected(), FSControlState::selected);
    d->close = new kit::Button;
    d->close->setImage(kit::Image::named(QStringLiteral("country_close")).withTintColor(GlobalPicker::textOnAccent()));
    // With 2 on each side of a button of 16, the cross is drawn at 12 by 12 design units.
    const double imageInset = scaledToWidth(kHomeAdvert.closeImageInset);
    d->close->setImageEdgeInsets({imageInset, imageInset, imageInset, imageInset});
    kit::themeBackgroundColor(d->close, GlobalPicker::themeHomeAdvertCloseFill());
    // Rounded where it meets the carousel's inside and where it meets the outside corner; mirrored
    // right to left, where it sits at the top-left.
    d->close->setCornerRadius(kAdvertCloseCorner);
    d->close->setMaskedCorners(isInterfaceRightToLeft() ? unsigned(kit::TopLeftCorner | kit::BottomRightCorner)
                                                        : unsigned(kit::TopRightCorner | kit::BottomLeftCorner));
    d->close->setClipsToBounds(true);
    const double hitOutset = scaledToWidth(kHomeAdvert.closeHitOutset);
    // Negative insets enlarge the touch area: 16 + 2 * 8 gives 32 by 32 design units around a
    // small button.
    d->close->setHitAreaInsets({-hitOutset, -hitOutset, -hitOutset, -hitOutset});
    // The pager is added first so that the dots and the close button lie above it.
    addSubview(d->pager);
    addSubview(d->dots);
    addSubview(d->close);
    // The action holds a weak pointer and reads onClose at the tap, so the callback may be set or
    // replaced after construction.
    QPointer<BVHomeAdvertView> weak(this);
    d->close->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak && weak->onClose) weak->onClose();
    });
}

// The members, d among them, are destroyed before the base class. Clearing the pointers keeps a
// pager that outlives Private from calling into it.
BVHomeAdvertView::~BVHomeAdvertView() {
    d->pager->dataSource = nullptr;
    d->pager->delegate = nullptr;
}

void BVHomeAdvertView::configure(const QList<BVAdvertModel>& adverts) {
    // The manager decides what is shown, so later indexes refer to this list and not to the one
    // passed in. It must be set before the reload, which reads it.
    d->items = d->manager.takeShowable(adverts);
    d->dots->setNumberOfPages(int(d->items.size()));
    d->pager->reloadData();
}

const QList<BVAdvertModel>& BVHomeAdvertView::advertList() const { return d->items; }
kit::Button* BVHomeAdvertView::closeButton() const { return d->close; }

void BVHomeAdvertView::tapItem(int index) {
    // With three items just 0 to 2 pass; an empty list lets no index through.
    if (index < 0 || index >= d->items.size()) return;
    // The login state is read at the tap, so a login or logout since configure is taken into
    // account.
    const QString route = advertTapRoute(d->items.at(index), isLoggedIn());
    BVHomeBlocks::openRoute(this, route, route == QLatin1String("bv://user/login"));
}

void BVHomeAdvertView::layoutSubviews() {
    const QRectF b = bounds();
    d->pager->setFrame(b);
    const double dotsH = scaledToWidth(kHomeAdvert.dotsHeight);
    // The row spans the full width and sits 8 above the bottom edge: unscaled, in a view 100 high,
    // its top is at 100 - 8 - 3 = 89.
    d->dots->setFrame({0, b.height() - scaledToWidth(kHomeAdvert.dotsBottom) - dotsH, b.width(), dotsH});
    const double c = scaledToWidth(kHomeAdvert.closeSide);
    // Flush with the top outer corner, on the right in left-to-right layouts and at x = 0
    // otherwise. This has to agree with the rounded corners chosen in the constructor.
    d->close->setFrame({isInterfaceRightToLeft() ? 0 : b.width() - c, 0, c, c});
}

#include "moc_BVHomeAdvertView.cpp"
