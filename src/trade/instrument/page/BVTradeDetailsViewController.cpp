/*
 * Lays out and drives the instrument page. setupUI() collects the pieces by slot and
 * bindViewModel() connects them: user events enter the view model through the subjects and relays
 * in Private, and its outputs come back as titles, heights, offsets and flags. Code that changes a
 * length stores it in Private and calls layoutPage(), which works out the pieces' frames from that
 * stored state. The pieces must exist before anything is bound, and the view model must be bound
 * before the first fetch is sent. The keyboard, the session and the one-click setting reach the
 * layout through notifications.
 */
#include "trade/instrument/page/BVTradeDetailsViewController.h"

#include "base/alert/BVErrorView.h"
#include "base/progress/BVLoading.h"
#include "base/progress/BVProgressHUD.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/display/ScreenMetrics.h"
#include "base/capture/ViewSnapshots.h"
#include "base/share/BVShareCodeView.h"
#include "base/share/BVShareLogoView.h"
#include "base/refresh/BVRefreshHeader.h"
#include "base/screen/BVDetailViews.h"
#include "trade/instrument/page/BVTradeDetailsMainViewModel.h"
#include "trade/palette/TradePalette.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/keys/BVNotificationName.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/routing/BVURLNavigator.h"
#include "kit/anim/Animate.h"
#include "kit/control/Button.h"
#include "kit/control/Control.h"
#include "kit/controller/NavigationController.h"
#include "kit/gesture/Gestures.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/scroll/ScrollView.h"
#include "kit/scroll/ScrollViewDelegate.h"
#include "kit/theme/Theme.h"
#include "kit/control/Keyboard.h"
#include "kit/KeyboardManager.h"
#include "network/BVAPISession.h"
#include "rx/Rx.h"
#include "sys/BVOutsideServices.h"
#include "sys/EventPosting.h"
#include "trade/instrument/menu/BVTradeDetailMenuViewController.h"
#include "trade/instrument/page/BVTradeDetailNavigationBar.h"
#include "trade/instrument/page/BVTradeDetailSlots.h"
#include "trade/instrument/page/BVTradeDetailTabStrip.h"
#include "trade/instrument/share/BVTradeShareImageViewController.h"
#include "trade/instrument/menu/TranslucentPopupViewController.h"
#include "base/model/ActivityIndicator.h"
#include "base/model/ErrorTracker.h"
#include "foundation/palette/BackdropColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "network/keys/BVNetworkNotificationNames.h"
#include "shared/keys/BVSharedNotificationNames.h"
#include "trade/keys/BVTradeNotificationNames.h"

#include <QPointer>
#include <QDebug>

namespace {

using Slot = BVTradeDetailSlot;

// Design lengths of the instrument page's fixed parts, scaled to the screen width where used.
struct TradeDetailsStyle {
    double bottomBarHeight = 56;       // above the safe area
    double quickOrderHeight = 66;      // added to the bottom bar with one-click trading
    double tabStripHeight = 44;
    double foldedBarHeight = 36;       // the folded positions bar, the activity bar
    double openPositionsHeight = 358;  // the positions bar unfolded
    double closedBannerHeight = 46;
    double nextOpenTimeHeight = 34;
};
constexpr TradeDetailsStyle kTradeDetails;

// Unscaled: the share footer's gap under the share header, and the height at or under which a
// section counts as empty and hides.
constexpr double kShareFooterGap = 16;
constexpr double kShareLogoLineRaise = 1;  // the logo band's hairline stands this far above its bottom
constexpr double kHiddenSectionHeight = 0.5;
// How long the positions bar takes to unfold or fold, and its cover to dim or clear.
constexpr double kPositionsFoldSeconds = 0.25;

// One delivery for the whole process, made on first use. While it is empty, shareTapped() opens
// the built-in share screen instead.
BVTradeDetailsViewController::ShareDelivery& shareDelivery() {
    static BVTradeDetailsViewController::ShareDelivery delivery;
    return delivery;
}

// The instrument page's scroll view reports its offset to the page.
class DetailScrollObserver : public kit::ScrollViewDelegate {
public:
    std::function<void(kit::ScrollView*)> onScroll;
    void scrollViewDidScroll(kit::ScrollView* scrollView) override {
        if (onScroll) onScroll(scrollView);
    }
};

} // namespace

struct BVTradeDetailsViewController::Private {
    // The id the page opens with. bindViewModel() hands it to the view model once, so it has to be
    // set before the view loads; later changes of instrument go through refreshPage.
    QString futureId;
    bool viewIsAppear = false;
    bool isClosed = false;
    bool positionsOpen = false;
    bool hasActivity = false;
    bool quickOrderOn = false;  // the one-click setting: read at set-up and sign-in, then as switched
    int ordersSum = 0;
    double scrollBottom = 0;  // 0 or the folded bar's height, by the latest activity or orders
    QString lastAttributedId;
    bool keyboardManagerWasOn = false;  // switched off while the page shows, on again after
    double keyboardLift = 0;  // how far the bottom bar's bottom sits below the root's (negative: raised)
    BVTradeDetailNavigationBar* navBar = nullptr;
    BVTradeDetailTabStrip* segmentedView = nullptr;
    kit::ScrollView* bgScrollView = nullptr;
    BVRefreshHeader* refreshHeader = nullptr;
    kit::View* positionCover = nullptr;
    // The presentation owns the popup while it shows and deletes it after its dismissal; the next
    // opening makes a new one around the same menu, which the page keeps for its life.
    QPointer<TranslucentPopupViewController> popup;
    QPointer<BVTradeDetailMenuViewController> menu;
    // Filled by setupUI(). Lookups use at(), which throws for a slot not yet there, so code that
    // reaches for a piece must run after it.
    std::map<Slot, BVTradeDetailPiece> pieces;
    std::map<Slot, double> heights;  // the scroll content's pieces, by slot
    DetailScrollObserver scrollObserver;

    // The relays keep their last value and give it to a new subscriber; the subjects below keep
    // nothing, so an event sent before transform() has subscribed is lost.
    rx::BehaviorRelay<int> titleSelectIndex{0};
    rx::BehaviorRelay<double> scrollViewOffset{0};
    rx::BehaviorRelay<double> strategyHeight{0};
    rx::BehaviorRelay<double> detailHeight{BVTradeDetailSlots::designHeight(Slot::detail)};
    rx::PublishSubject<rx::Unit> fetchData;
    rx::PublishSubject<rx::Unit> klinkHeight;
    rx::PublishSubject<rx::Unit> indexIndicatorTrigger;
    rx::PublishSubject<rx::Unit> menuSwitch;
    rx::PublishSubject<QString> refreshPage;

    kit::View* piece(Slot slot) { return pieces.at(slot).view; }
};

BVTradeDetailsViewController::BVTradeDetailsViewController(QObject* parent)
    : BVBaseViewController<BVTradeDetailsMainViewModel>(parent), d(std::make_unique<Private>()) {}

BVTradeDetailsViewController::~BVTradeDetailsViewController() {
    qDebug().noquote() << "BVTradeDetailsViewController deinit";
}

void BVTradeDetailsViewController::setShareDelivery(ShareDelivery delivery) { shareDelivery() = std::move(delivery); }

QString BVTradeDetailsViewController::futureId() const { return d->futureId; }
void BVTradeDetailsViewController::setFutureId(const QString& id) { d->futureId = id; }
bool BVTradeDetailsViewController::isClosed() const { return d->isClosed; }

BVTradeDetailNavigationBar* BVTradeDetailsViewController::navBar() {
    if (!d->navBar) d->navBar = new BVTradeDetailNavigationBar;
    return d->navBar;
}

BVTradeDetailTabStrip* BVTradeDetailsViewController::segmentedView() {
    if (!d->segmentedView) {
        d->segmentedView = new BVTradeDetailTabStrip;
        // Invisible until the view model's segmentedAlpha says otherwise.
        d->segmentedView->setAlpha(0);
        d->segmentedView->onTap = [relay = d->titleSelectIndex](int index) { relay.accept(index); };
    }
    return d->segmentedView;
}

kit::ScrollView* BVTradeDetailsViewController::bgScrollView() {
    if (!d->bgScrollView) {
        d->bgScrollView = new kit::ScrollView;
        // layoutPage() already places the scroll view below the navigation bar; an automatic inset
        // would add to that space.
        d->bgScrollView->setContentInsetAdjustmentBehavior(kit::ContentInsetAdjustment::Never);
        d->bgScrollView->setAlwaysBounceVertical(true);
        kit::themeBackgroundColor(d->bgScrollView, GlobalPicker::themeBackgroundPage());
        d->scrollObserver.onScroll = [this](kit::ScrollView* scrollView) { scrolled(scrollView->contentOffset().y()); };
        d->bgScrollView->addObserver(&d->scrollObserver);
    }
    return d->bgScrollView;
}

BVRefreshHeader* BVTradeDetailsViewController::refreshHeader() {
    if (!d->refreshHeader) {
        d->refreshHeader = new BVRefreshHeader;
        d->refreshHeader->attach(bgScrollView());
    }
    return d->refreshHeader;
}

TranslucentPopupViewController* BVTradeDetailsViewController::popupViewController() {
    // The pointer clears itself when the popup is deleted, so the next opening gets a fresh one
    // here. The menu has the page as its parent and is made once.
    if (!d->popup) {
        d->popup = new TranslucentPopupViewController(this);
        if (!d->menu) d->menu = new BVTradeDetailMenuViewController({}, this);
        d->popup->setMenu(d->menu, this);
        QPointer<BVTradeDetailsViewController> weak(this);
        d->popup->onSwitchToDetail = [weak](const QString& id, const QString&) {
            if (weak) weak->switchToInstrument(id);
        };
    }
    return d->popup;
}

void BVTradeDetailsViewController::viewDidLoad() {
    BVBaseViewController<BVTradeDetailsMainViewModel>::viewDidLoad();
    xNavBar()->setHidden(true);
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundPage());
    // The pieces are built first because binding looks them up and may apply values at once;
    // pull-to-refresh comes last, on a view model that is already bound.
    setupUI();

    auto& center = sys::NotificationCenter::defaultCenter();
    rx::DisposeBag& bag = objectDisposeBag(this);
    QPointer<BVTradeDetailsViewController> weak(this);
    sys::observe(center, BVNotificationName::sideProductDetailSwitch).subscribe([weak](const BVInstrumentPick& pick) {
        if (weak) weak->switchToInstrument(pick.id);
    }).disposed(bag);
    // The bottom bar is taller while the one-click row shows, which takes the setting and a session:
    // the page lays its pieces out again when either changes while it is open. A sign-in reads the
    // stored setting again; a switch of the setting brings its new state along (without one it is
    // no switch).
    sys::observe(center, BVNotificationName::switchOneClickOpen).subscribe([weak](const BVOneClickSwitch& change) {
        if (!weak || !change.on) return;
        weak->d->quickOrderOn = *change.on;
        weak->layoutPage();
    }).disposed(bag);
    center.addObserver(BVNotificationName::loginSuccess, [weak](const sys::Notification&) {
        if (!weak) return;
        weak->d->quickOrderOn = BVUserDefaults::boolValue(BVUserDefaultsKey::quickOrder);
        weak->layoutPage();
    }, bag);
    center.addObserver(BVNotificationName::signOut, [weak](const sys::Notification&) {
        // bottomBarHeight() asks for the session itself, so laying out again is enough to drop the
        // one-click row; the setting stays as it is.
        if (weak) weak->layoutPage();
    }, bag);
    center.addObserver(BVNotificationName::landscapeNoLogin, [weak](const sys::Notification&) {
        if (weak) appNavigator().open(QStringLiteral("bv://user/login"), weak.data());
    }, bag);
    bindViewModel();
    bindPullToRefresh(this, viewModel(), refreshHeader());
}

// The page's pieces from top to bottom; lengths are laid out by layoutPage().
void BVTradeDetailsViewController::setupUI() {
    kit::View* root = view();
    d->quickOrderOn = BVUserDefaults::boolValue(BVUserDefaultsKey::quickOrder);
    // The share picture's logo band, with its hairline along the bottom, and its QR-code strip:
    // behind the scroll view, seen only in the pictures.
    auto* logo = new BVShareLogoView;
    auto* logoLine = new kit::View;
    kit::themeBackgroundColor(logoLine, GlobalPicker::themeHairline());
    logo->addSubview(logoLine);
    logoLine->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().trailing().equalToSuperview();
        make.bottom().equalToSuperview().offset(-kShareLogoLineRaise);
        make.height().equalTo(hairlineWidth());
    });
    d->pieces[Slot::shareHeader] = {logo, {}};
    d->pieces[Slot::shareFooter] = {new BVShareCodeView, {}};
    for (Slot slot : {Slot::shareHeader, Slot::shareFooter}) root->addSubview(d->piece(slot));
    root->addSubview(bgScrollView());
    refreshHeader();
    for (Slot slot : {Slot::closedBanner, Slot::openInfo, Slot::nextOpenTime, Slot::chart, Slot::strategy, Slot::data,
                      Slot::indicator, Slot::detail}) {
        d->pieces[slot] = BVTradeDetailSlots::make(slot);
        bgScrollView()->addSubview(d->piece(slot));
        d->heights[slot] = BVTradeDetailSlots::designHeight(slot);
    }
    // No banner until applyClosed() learns that the instrument is closed.
    d->heights[Slot::closedBanner] = 0;
    root->addSubview(segmentedView());
    root->addSubview(navBar());
    for (Slot slot : {Slot::activity, Slot::positions, Slot::bottomBar}) {
        d->pieces[slot] = BVTradeDetailSlots::make(slot);
        root->addSubview(d->piece(slot));
    }
    d->piece(Slot::activity)->setHidden(true);
    d->piece(Slot::positions)->setHidden(true);
    d->positionCover = new kit::View;
    d->positionCover->setHidden(true);
    d->positionCover->setBackgroundColor(Qt::transparent);
    auto* tap = new kit::TapGestureRecognizer(d->positionCover);
    tap->addAction([this](kit::GestureRecognizer*) { showPositions(false); });
    d->positionCover->addGestureRecognizer(tap);
    // The cover goes in last, above everything; the raises below then lift the positions, the
    // bottom bar and the navigation bar back over it, while the activity bar stays underneath.
    root->addSubview(d->positionCover);
    // Front to back: the bar, the bottom bar, the positions over their cover; the cover dims
    // everything else.
    d->piece(Slot::positions)->raise();
    d->piece(Slot::bottomBar)->raise();
    navBar()->raise();
    followKeyboard();
    layoutPage();
}

// The bottom bar rides on the keyboard so that its one-click row stays in sight while its lots are
// typed; a tap on the page outside any control ends the typing.
void BVTradeDetailsViewController::followKeyboard() {
    QPointer<BVTradeDetailsViewController> weak(this);
    const auto move = [weak](const sys::Notification& n, bool showing) {
        if (!weak) return;
        const QVariant end = n.userInfo.value(QLatin1String(kit::Keyboard::frameEndKey));
        const QVariant duration = n.userInfo.value(QLatin1String(kit::Keyboard::durationKey));
        double seconds = duration.isValid() ? duration.toDouble() : kit::Keyboard::animationSeconds;
        // A showing keyboard needs both its final frame and its duration, or the bar stays where
        // it is; hiding can do with the default duration, since the lift is simply 0.
        if (showing) {
            if (!end.isValid() || !duration.isValid()) return;
            // The lift puts the bar's fixed part and the safe area behind the keyboard. At scale
            // 1, with a safe area of 34 and a keyboard 300 high, it is 56 - 300 + 34 = -210. In a
            // view 800 tall, the bar of 156 then starts at 800 - 156 - 210 = 434. The keyboard's
            // top is at 500, so what shows above it is exactly the 66 that the one-click row adds.
            weak->d->keyboardLift = scaledToWidth(kTradeDetails.bottomBarHeight) - end.toRectF().height() + bottomSafeAreaInset();
        } else {
            weak->d->keyboardLift = 0;
        }
        kit::animate(seconds, [weak] {
            if (weak) weak->layoutPage();
        });
    };
    auto& center = sys::NotificationCenter::defaultCenter();
    rx::DisposeBag& bag = objectDisposeBag(this);
    center.addObserver(QLatin1String(kit::Keyboard::willShowNotification), [move](const sys::Notification& n) { move(n, true); }, bag);
    center.addObserver(QLatin1String(kit::Keyboard::willHideNotification), [move](const sys::Notification& n) { move(n, false); }, bag);

    auto* tap = new kit::TapGestureRecognizer(view());
    // The tap only watches: touches still reach the view below, and it may run beside other
    // recognizers.
    tap->setCancelsTouchesInView(false);
    tap->shouldBegin = [weak](kit::GestureRecognizer* g) {
        if (!weak) return false;
        // Climbs from the touched view to the root. One control on the way keeps the tap from
        // starting, so a label inside a button counts as the button and typing goes on.
        for (kit::View* v = weak->view()->hitTest(g->location(weak->view())); v; v = v->superview())
            if (dynamic_cast<kit::Control*>(v)) return false;
        return true;
    };
    tap->shouldRecognizeSimultaneously = [](kit::GestureRecognizer*, kit::GestureRecognizer*) { return true; };
    tap->addAction([](kit::GestureRecognizer*) { kit::KeyboardManager::resignFirstResponder(); });
    view()->addGestureRecognizer(tap);
}

void BVTradeDetailsViewController::viewDidLayoutSubviews() {
    BVBaseViewController<BVTradeDetailsMainViewModel>::viewDidLayoutSubviews();
    layoutPage();
}

// Reads the stored setting at each call, whereas layoutPage() passes the page's own copy, which a
// one-click switch updates at once.
double BVTradeDetailsViewController::bottomBarHeight(bool closed) {
    return bottomBarHeight(closed, BVUserDefaults::boolValue(BVUserDefaultsKey::quickOrder));
}

// The row needs all three: the setting, an open market and a session. At scale 1 with a safe area
// of 34 the bar is 56 + 34 = 90 high, and 156 with the row.
double BVTradeDetailsViewController::bottomBarHeight(bool closed, bool quickOrderOn) {
    const bool quick = quickOrderOn && !closed && isLoggedIn();
    return scaledToWidth(kTradeDetails.bottomBarHeight) + bottomSafeAreaInset() + (quick ? scaledToWidth(kTradeDetails.quickOrderHeight) : 0);
}

void BVTradeDetailsViewController::layoutPage() {
    // A layout pass may come before setupUI() has made the scroll view; the slot lookups below
    // would throw then.
    if (!d->bgScrollView) return;
    const QRectF bounds = view()->bounds();
    const double width = bounds.width();
    const double top = navigationBarTotalHeight();
    navBar()->setFrame(QRectF(0, 0, width, top));
    segmentedView()->setFrame(QRectF(0, top, width, scaledToWidth(kTradeDetails.tabStripHeight)));
    d->piece(Slot::shareHeader)->setFrame(QRectF(0, top, width, BVTradeDetailSlots::designHeight(Slot::shareHeader)));
    d->piece(Slot::shareFooter)->setFrame(QRectF(0, top + BVTradeDetailSlots::designHeight(Slot::shareHeader) + kShareFooterGap, width, BVTradeDetailSlots::designHeight(Slot::shareFooter)));

    const double bottomHeight = bottomBarHeight(d->isClosed, d->quickOrderOn);
    // The positions bar, the activity bar, the cover and the scroll view are all measured from
    // this edge, so a raised keyboard or a taller bottom bar moves them together.
    const double bottomTop = bounds.height() - bottomHeight + d->keyboardLift;
    d->piece(Slot::bottomBar)->setFrame(QRectF(0, bottomTop, width, bottomHeight));
    const double barHeight = scaledToWidth(d->positionsOpen ? kTradeDetails.openPositionsHeight : kTradeDetails.foldedBarHeight);
    d->piece(Slot::positions)->setFrame(QRectF(0, bottomTop - barHeight, width, barHeight));
    d->piece(Slot::activity)->setFrame(QRectF(0, bottomTop - scaledToWidth(kTradeDetails.foldedBarHeight), width, scaledToWidth(kTradeDetails.foldedBarHeight)));
    d->positionCover->setFrame(QRectF(0, 0, width, bottomTop));
    // At scale 1, with a view 800 tall, a navigation bar of 88 and a bottom bar of 90, the height
    // is 710 - 88 = 622, or 586 when a folded bar of 36 is kept clear. A raised keyboard in a
    // short view can push the result below 0, hence the floor.
    bgScrollView()->setFrame(QRectF(0, top, width, std::max(0.0, bottomTop - d->scrollBottom - top)));

    // Stacks the sections by their stored heights. A height of 0 takes no room: on an open market
    // the section after the closed banner starts at y = 0, on a closed one at 46 (scale 1). The
    // frames and the content size come from the same sum, so a new section has to be listed here
    // as well as in setupUI().
    double y = 0;
    for (Slot slot : {Slot::closedBanner, Slot::openInfo, Slot::nextOpenTime, Slot::chart, Slot::strategy, Slot::data,
                      Slot::indicator, Slot::detail}) {
        const double h = d->heights[slot];
        d->piece(slot)->setFrame(QRectF(0, y, width, h));
        d->piece(slot)->setHidden(h <= kHiddenSectionHeight);
        y += h;
    }
    bgScrollView()->setContentSize(QSizeF(width, y));
}

void BVTradeDetailsViewController::scrolled(double offset) {
    kit::ScrollView* scroll = bgScrollView();
    // How far the content can scroll: 1500 of content in a frame of 600 gives 900, so an offset of
    // 950 is set back to 900 and is not published itself. Content no taller than the frame gives 0
    // or less and is not held back. A pull past the top goes on as a negative offset.
    const double limit = scroll->contentSize().height() - scroll->frame().height();
    if (limit > 0 && offset > limit) {
        scroll->setContentOffset(QPointF(scroll->contentOffset().x(), limit));  // never past the bottom
        return;
    }
    d->scrollViewOffset.accept(offset);
}

void BVTradeDetailsViewController::applyClosed(bool closed) {
    // Stored before the layout, which also uses it to drop the one-click row. The banner and the
    // next-open row exclude each other: one of the two heights is 0 at any time after this call.
    d->isClosed = closed;
    d->heights[Slot::closedBanner] = closed ? scaledToWidth(kTradeDetails.closedBannerHeight) : 0;
    d->heights[Slot::nextOpenTime] = closed ? 0 : scaledToWidth(kTradeDetails.nextOpenTimeHeight);
    layoutPage();
}

void BVTradeDetailsViewController::chartHeightChanged() { d->klinkHeight.onNext(rx::Unit{}); }

void BVTradeDetailsViewController::setStrategyHeight(double height) {
    // The height goes two ways: into the page's own layout and to the view model, which takes it
    // as an input. A value of 0.5 or less hides the section.
    d->heights[Slot::strategy] = height;
    d->strategyHeight.accept(height);
    layoutPage();
}

void BVTradeDetailsViewController::setDetailHeight(double height) {
    d->heights[Slot::detail] = height;
    d->detailHeight.accept(height);
    layoutPage();
}

// The request reads the period from the settings when it is made, so a new period has to be stored
// before this call.
void BVTradeDetailsViewController::reloadIndicators() { d->indexIndicatorTrigger.onNext(rx::Unit{}); }

void BVTradeDetailsViewController::switchToInstrument(const QString& id) {
    // The view model takes over the id and starts a load; until the answers are written, the page
    // keeps showing the earlier instrument's values.
    d->refreshPage.onNext(id);
    bgScrollView()->setContentOffset(QPointF(0, 0), false);
}

// The bar unfolds (or folds) and the cover dims (or clears) together; a fold ends with the cover
// hidden. Without animation (the count dropping to 0) both change at once.
void BVTradeDetailsViewController::showPositions(bool expanded, bool animated) {
    // A repeated call skips the animation and the callback but still applies the look, so that
    // state and look cannot drift apart.
    const bool changed = d->positionsOpen != expanded;
    d->positionsOpen = expanded;
    kit::View* cover = d->positionCover;
    // Shown before the animation, or there would be nothing to see dimming; a fold hides it only
    // at its end.
    if (expanded) cover->setHidden(false);
    const auto apply = [this, cover, expanded] {
        cover->setBackgroundColor(expanded ? GlobalPicker::backdropDeep() : QColor(Qt::transparent));
        layoutPage();
    };
    if (!animated || !changed) {
        apply();
        cover->setHidden(!expanded);
    } else {
        QPointer<BVTradeDetailsViewController> weak(this);
        kit::animate(kPositionsFoldSeconds, apply, [weak, cover](bool) {
            // If the bar was unfolded again during the fold, positionsOpen is true by now and the
            // cover has to stay.
            if (weak && !weak->d->positionsOpen) cover->setHidden(true);
        });
    }
    if (changed && positionsExpandChanged) positionsExpandChanged(expanded);
}

bool BVTradeDetailsViewController::positionsExpanded() const { return d->positionsOpen; }

kit::View* BVTradeDetailsViewController::positionsCover() const { return d->positionCover; }

void BVTradeDetailsViewController::setPositionsCount(int total) {
    d->ordersSum = total;
    d->piece(Slot::positions)->setHidden(total == 0);
    // With no positions left the bar is hidden, so an open one is folded at once; otherwise its
    // cover would stay over the page.
    if (total == 0 && d->positionsOpen) showPositions(false, false);
    // One folded bar's height is kept clear whether an activity, positions or both are present,
    // since the two bars take the same strip.
    d->scrollBottom = d->hasActivity || total > 0 ? scaledToWidth(kTradeDetails.foldedBarHeight) : 0;
    layoutPage();
}

void BVTradeDetailsViewController::openMenu(const QString& code) {
    // Whatever panel listens to balanceInfo is told to close, without animation, before the menu
    // comes up; the sender names this page.
    sys::post(sys::NotificationCenter::defaultCenter(), BVNotificationName::balanceInfo,
              BVPanelToggle{.open = false, .animated = false}, QVariant::fromValue<QObject*>(this));
    popupViewController()->currentProductCode = code;
    present(popupViewController(), false);
}

void BVTradeDetailsViewController::shareTapped() {
    if (!isLoggedIn()) {
        appNavigator().open(QStringLiteral("bv://user/login"), this);
        return;
    }
    kit::View* chart = d->piece(Slot::chart);
    // The chart's bottom edge in the scroll content: a chart at y = 120 and 400 high gives a cut
    // at 520.
    const double cut = chart->frame().top() + chart->frame().height();
    const auto images = ViewSnapshots::snapshotShareImages(bgScrollView(), d->piece(Slot::shareHeader), d->piece(Slot::shareFooter), cut);
    if (shareDelivery()) {
        shareDelivery()(*this, images.visible, images.whole, images.top);
        return;
    }
    // Made without a parent: the navigation controller receives it with the push, and when there
    // is none it is deleted here so that it does not leak.
    auto* screen = new BVTradeShareImageViewController;
    screen->image1 = images.visible;
    screen->image2 = images.whole;
    screen->image3 = images.top;
    if (kit::NavigationController* navigation = navigationController()) navigation->pushViewController(screen, true);
    else delete screen;
}

void BVTradeDetailsViewController::viewWillAppear(bool animated) {
    BVBaseViewController<BVTradeDetailsMainViewModel>::viewWillAppear(animated);
    // The page handles the keyboard itself (its bottom bar follows it).
    kit::KeyboardManager& keyboard = kit::KeyboardManager::shared();
    // Set here but never cleared here: a second appearance without a disappearance between finds
    // the manager already off, and copying that state would lose the fact that it has to go on
    // again.
    if (keyboard.isEnabled()) d->keyboardManagerWasOn = true;
    keyboard.setEnabled(false);
}

void BVTradeDetailsViewController::viewDidAppear(bool animated) {
    BVBaseViewController<BVTradeDetailsMainViewModel>::viewDidAppear(animated);
    d->viewIsAppear = true;
    sys::NotificationCenter::defaultCenter().post(QStringLiteral("detailViewDidAppear"));
    // A swipe back starts only near the leading edge, so the chart and the pages keep their drags.
    if (kit::NavigationController* navigation = navigationController()) navigation->setSwipeBackCoverRatio(swipeBackCoverRatio);
}

void BVTradeDetailsViewController::viewWillDisappear(bool animated) {
    BVBaseViewController<BVTradeDetailsMainViewModel>::viewWillDisappear(animated);
    // Switched on again only if it was on when the page came up, so a manager that was off before
    // stays off.
    if (d->keyboardManagerWasOn) kit::KeyboardManager::shared().setEnabled(true);
    d->keyboardManagerWasOn = false;
    // Typing ends 300 ms after the page starts to leave; the timer sits in the page's bag, so it
    // does not run on without the page.
    rx::timer(std::chrono::milliseconds(300), rx::SharingScheduler::current())
        .subscribe([](int) { kit::KeyboardManager::resignFirstResponder(); })
        .disposed(objectDisposeBag(this));
    d->viewIsAppear = false;
    // The ratio is held by the navigation controller, not by the page, so it is put back to 1
    // before other pages use it.
    if (kit::NavigationController* navigation = navigationController()) navigation->setSwipeBackCoverRatio(1);
}

void BVTradeDetailsViewController::viewDidDisappear(bool animated) {
    BVBaseViewController<BVTradeDetailsMainViewModel>::viewDidDisappear(animated);
    d->viewIsAppear = false;
}

void BVTradeDetailsViewController::bindViewModel() {
    BVTradeDetailsMainViewModel& vm = viewModel();
    // Filled by position, in the order of TradeDetailsInput. The title index skips the relay's
    // starting 0, which nobody tapped; the scroll offset and the two heights do pass on their
    // current values.
    const auto out = vm.transform({
        rx::just(d->futureId),
        d->fetchData.asObservable(),
        d->klinkHeight.asObservable(),
        d->strategyHeight.asObservable(),
        d->indexIndicatorTrigger.asObservable(),
        d->detailHeight.asObservable(),
        d->titleSelectIndex.asObservable().skip(1),
        d->scrollViewOffset.asObservable(),
        d->menuSwitch.asObservable(),
        d->refreshPage.asObservable(),
    });
    // Only now do these subjects have subscribers: sent before transform(), the signal would be
    // lost and the first load would not start.
    d->fetchData.onNext(rx::Unit{});
    d->klinkHeight.onNext(rx::Unit{});

    rx::DisposeBag& bag = objectDisposeBag(this);
    QPointer<BVTradeDetailsViewController> weak(this);
    // Wraps a handler so that it gets the page by reference and is skipped once the page is gone;
    // the handlers below then need no check of their own.
    const auto onPage = [weak](auto apply) {
        return [weak, apply](const auto& value) {
            if (weak) apply(*weak, value);
        };
    };
    bag.insert(navBar()->switchButton()->controlEvent(kit::ControlEvent::TouchUpInside).bind(d->menuSwitch));
    bag.insert(out.segmentedTitle.drive(onPage([](BVTradeDetailsViewController& p, const QStringList& titles) {
        p.segmentedView()->setTitles(titles);
    })));
    bag.insert(out.scrollViewOffset.skip(1).drive(onPage([](BVTradeDetailsViewController& p, double y) {
        p.bgScrollView()->setContentOffset(QPointF(0, y), false);
    })));
    bag.insert(out.titleOffsetIndex.drive(onPage([](BVTradeDetailsViewController& p, int i) { p.segmentedView()->selectItem(i); })));
    bag.insert(out.segmentedAlpha.drive(onPage([](BVTradeDetailsViewController& p, double a) { p.segmentedView()->setAlpha(a); })));
    // The record comes again with each reload of the same instrument. Ids A, A, B, A in turn send
    // three events, as only the last id is remembered.
    bag.insert(out.defaultModel.drive(onPage([](BVTradeDetailsViewController& p, const BVTradeDetailsDefaultModel& m) {
        if (m.id == p.d->lastAttributedId) return;
        p.d->lastAttributedId = m.id;  // one attribution event per instrument shown
        BVOutsideServices::shared().attributionTrackEvent(QString::fromLatin1(instrumentShownEvent), {{QStringLiteral("id"), m.id}});
    })));
    bag.insert(out.isClosed.drive(onPage([](BVTradeDetailsViewController& p, bool closed) { p.applyClosed(closed); })));
    bag.insert(out.navCodeIndex.drive(onPage([](BVTradeDetailsViewController& p, int i) { p.navBar()->setCodeIndex(i); })));
    bag.insert(out.name.drive(onPage([](BVTradeDetailsViewController& p, const QString& n) { p.navBar()->setName(n); })));
    bag.insert(out.feature.drive(onPage([](BVTradeDetailsViewController& p, const QString& f) { p.navBar()->setFeature(f); })));
    bag.insert(out.panelData.drive(onPage([](BVTradeDetailsViewController& p, const BVTradeDetailsPanelDataShowModel& m) {
        p.navBar()->setPanel(m);
    })));
    bag.insert(out.menuExpand.drive(onPage([](BVTradeDetailsViewController& p, const QString& code) { p.openMenu(code); })));
    bag.insert(out.kLineHeight.drive(onPage([](BVTradeDetailsViewController& p, double k) {
        p.d->heights[Slot::chart] = k;
        p.layoutPage();
    })));
    // A count of 0 folds the section. A larger one changes nothing here: the height then comes
    // through setStrategyHeight().
    bag.insert(out.aiStrategyCount.drive(onPage([](BVTradeDetailsViewController& p, int count) {
        // Without the strategy section's own piece the section stays hidden.
        if (!p.d->pieces.at(Slot::strategy).bind && count > 0) return;
        if (count == 0) p.setStrategyHeight(0);
    })));
    bag.insert(out.activityModel.drive(onPage([](BVTradeDetailsViewController& p, const std::optional<BVTradeProductActivity>& a) {
        // An activity counts only if its slot's piece can bind itself; otherwise the page would
        // keep room clear for a bar that nothing fills.
        p.d->hasActivity = a.has_value() && p.d->pieces.at(Slot::activity).bind;
        p.d->scrollBottom = p.d->hasActivity || p.d->ordersSum > 0 ? scaledToWidth(kTradeDetails.foldedBarHeight) : 0;
        p.layoutPage();
    })));
    // The pieces connect themselves to the same outputs, with the page and its bag at hand. Those
    // without a bind function, such as the two share pieces, are passed over.
    for (auto& [slot, piece] : d->pieces)
        if (piece.bind) piece.bind(out, *this, bag);

    // Loading and errors.
    bag.insert(vm.loading.asDriver().drive(onPage([](BVTradeDetailsViewController& p, bool loading) {
        BVLoading::loadingBinder(p.view(), loading);
    })));
    bag.insert(BVProgressHUD::loadingBinder(rx::merge(vm.hudLoading.asObservable()).asDriverOnErrorComplete().asObservable()));
    bag.insert(vm.error.asDriver().drive(onPage([](BVTradeDetailsViewController& p, const rx::Error& e) {
        qWarning().noquote() << "instrument page:" << e.description();
        p.errorView()->showBelowNavigationBar();
        p.errorView()->raise();
    })));
}

#include "moc_BVTradeDetailsViewController.cpp"
