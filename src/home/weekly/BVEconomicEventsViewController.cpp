/*
 * Builds the weekly calendar page for phone and tablet from one class, with m_tablet choosing the
 * lengths, cards and banners. viewDidLoad lays out the views, then binds the view model, whose
 * weeks arrive in showWeek and are kept in m_list. The collection view asks back through the data
 * source and layout methods, which read m_list for counts, cards and sizes. Scrolling drives the
 * bar's opacity, and the share button starts a capture that m_capturing keeps to one at a time.
 * Lengths from the style tables pass through scaledToWidth, while status bar and safe area heights
 * are added unscaled.
 */
#include "home/weekly/BVEconomicEventsViewController.h"

#include "base/collection/RightToLeftFlowLayout.h"
#include "base/model/ActivityIndicator.h"
#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/progress/BVLoading.h"
#include "base/alert/BVErrorView.h"
#include "base/progress/BVProgressHUD.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/button/ButtonLayout.h"
#include "base/display/ScreenMetrics.h"
#include "base/capture/ViewSnapshots.h"
#include "base/screen/OwningViewController.h"
#include "base/share/BVCalendarShareV2ViewController.h"
#include "base/share/BVShareCodeView.h"
#include "base/share/BVShareLogoView.h"
#include "foundation/device/BVClock.h"
#include "foundation/BVLanguageManager.h"
#include "foundation/routing/BVURLNavigator.h"
#include "home/palette/HomePalette.h"
#include "home/calendar/days/BVCalendarDayScreens.h"
#include "home/calendar/reminders/BVCalendarManager.h"
#include "home/weekly/BVEconomicBannerView.h"
#include "home/weekly/BVEconomicEventRowCell.h"
#include "kit/text/Label.h"
#include "kit/collection/CollectionView.h"
#include "kit/collection/CollectionViewFlowLayout.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/list/TableView.h"
#include "kit/theme/Theme.h"
#include "network/BVAPISession.h"
#include "sys/Localization.h"
#include "base/model/ErrorTracker.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>
#include <algorithm>
#include <cmath>

namespace {

// The lengths that differ between the phone and the tablet list.
struct WeeklyListStyle {
    // The two tables below fill these fields by position and every field is a double, so a new
    // order here must be followed in both tables, or lengths change places without a compile
    // error.
    double logoHeight, insetTop, insetSide, insetBottom, lineSpacing, headerHeight, footerHeight;
};
constexpr WeeklyListStyle kPhoneList{102, 0, 14, 18, 12, 296, 283};
constexpr WeeklyListStyle kTabletList{162, 0, 30, 36, 24, 608, 452};
// The reference is to one of the two constants above, so it stays valid for as long as a caller
// holds it.
const WeeklyListStyle& listStyle(bool tablet) { return tablet ? kTabletList : kPhoneList; }

// The lengths both lists share: the code strip under the logo and the navigation bar's share button.
struct EconomicEventsPageStyle {
    double codeTop = 16;     // the code strip under the logo
    double codeHeight = 104;
    double shareInset = 14;  // the share button from the trailing side
    double shareSize = 20;
};
constexpr EconomicEventsPageStyle kEconomicEventsPage;

} // namespace

// ---- Screen

BVEconomicEventsScreen::BVEconomicEventsScreen(bool tablet, QObject* parent)
    : BVBaseViewController<BVEconomicEventsViewModel>(parent), m_tablet(tablet) {}
BVEconomicEventsScreen::~BVEconomicEventsScreen() = default;

// The order of steps matters: setupUI creates the list and the button that the handlers in
// bindViewModel use, and the bar is raised last because the list covers the whole view, the bar's
// area included.
void BVEconomicEventsScreen::viewDidLoad() {
    BVBaseViewController<BVEconomicEventsViewModel>::viewDidLoad();
    setTitle(sys::localized(QStringLiteral("财经周历")));
    kit::themeBackgroundColor(view(), GlobalPicker::themeWeeklyCalendarPage());
    BaseNavigationBar* bar = xNavBar();
    bar->setTitle(title());
    // The theme bindings are dropped before plain colours are set, since from here on the bar's
    // background is worked out by scrollViewDidScroll and not by the theme.
    kit::Theme::unbind(bar, QStringLiteral("backgroundColor"));
    bar->setBackgroundColor(Qt::transparent);
    // The tablet's title shows until the first scroll sets it.
    if (!m_tablet) bar->titleLabel()->setAlpha(0);
    kit::Theme::unbind(bar->titleLabel(), QStringLiteral("textColor"));
    bar->titleLabel()->setTextColor(GlobalPicker::textOnAccent());
    bar->setXtintColor(kit::ColorPicker{GlobalPicker::textOnAccent(), GlobalPicker::textOnAccent()});
    setupUI();
    bindViewModel();
    view()->bringSubviewToFront(bar);
}

void BVEconomicEventsScreen::setupUI() {
    const WeeklyListStyle& style = listStyle(m_tablet);
    // The strips of the shared picture lie behind the list.
    m_headerView = new BVShareLogoView;
    m_codeView = new BVShareCodeView;
    view()->addSubview(m_headerView);
    view()->addSubview(m_codeView);
    // The constraints refer to the superview, so both strips are added to the view before any are
    // made.
    m_headerView->makeConstraints([&style](kit::ConstraintMaker& make) {
        make.left().right().equalToSuperview();
        make.top().equalToSuperview().offset(navigationBarTotalHeight());
        make.height().equalTo(scaledToWidth(style.logoHeight));
    });
    // Hangs from the logo's bottom edge, so it moves with it. With a bar height of 88 and a scale
    // of 1, the phone's logo runs from 88 to 190 and this strip from 206 to 310.
    m_codeView->makeConstraints([this](kit::ConstraintMaker& make) {
        make.left().right().equalToSuperview();
        make.top().equalTo(m_headerView->anchors().bottom()).offset(scaledToWidth(kEconomicEventsPage.codeTop));
        make.height().equalTo(scaledToWidth(kEconomicEventsPage.codeHeight));
    });

    auto layout = std::make_unique<RightToLeftFlowLayout>();
    m_collectionView = new kit::CollectionView(std::move(layout));
    // The list starts hidden; the loading handler in bindViewModel shows it once loading is
    // reported as false.
    m_collectionView->setHidden(true);
    if (m_tablet) {
        // Both forms register under the same identifiers, so cellForItem and
        // viewForSupplementaryElement need no tablet check. A cell class registered here has to
        // derive from BVEconomicDayCard, or the casts in cellForItem and showWeek give null.
        m_collectionView->registerCell<BVEconomicEventsForiPadCell>(QStringLiteral("Cell"));
        m_collectionView->registerSupplementaryView<BVEconomicIpadHeaderView>(kit::CollectionView::elementKindSectionHeader, QStringLiteral("HeaderView"));
        m_collectionView->registerSupplementaryView<BVEconomicIpadFooterView>(kit::CollectionView::elementKindSectionFooter, QStringLiteral("FooterView"));
    } else {
        m_collectionView->registerCell<BVEconomicEventsCell>(QStringLiteral("Cell"));
        m_collectionView->registerSupplementaryView<BVEconomicHeaderView>(kit::CollectionView::elementKindSectionHeader, QStringLiteral("HeaderView"));
        m_collectionView->registerSupplementaryView<BVEconomicFooterView>(kit::CollectionView::elementKindSectionFooter, QStringLiteral("FooterView"));
    }
    kit::themeBackgroundColor(m_collectionView, GlobalPicker::themeWeeklyCalendarPage());
    m_collectionView->setAlwaysBounceVertical(true);
    m_collectionView->setShowsVerticalScrollIndicator(false);
    m_collectionView->setDataSource(this);
    m_collectionView->setCollectionDelegate(this);
    view()->addSubview(m_collectionView);
    m_collectionView->makeConstraints([](kit::ConstraintMaker& make) { make.edges().equalToSuperview(); });

    m_shareButton = new kit::Button;
    // A template image is drawn in the button's tint colour, so the tint set next decides how the
    // icon looks.
    m_shareButton->setBackgroundImage(kit::Image::named(QStringLiteral("nav_share")).withRenderingMode(kit::Image::RenderingMode::Template));
    m_shareButton->setTintColor(GlobalPicker::textOnAccent());
    if (m_tablet) setHitAreaInsets(m_shareButton, {6, 6, 6, 6});
    m_shareButton->addAction(kit::ControlEvent::TouchUpInside, [this] { shareButtonAction(); });
    xNavBar()->contentView()->addSubview(m_shareButton);
    m_shareButton->makeConstraints([](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-scaledToWidth(kEconomicEventsPage.shareInset));
        make.centerY().equalToSuperview();
        make.width().height().equalTo(scaledToWidth(kEconomicEventsPage.shareSize));
    });
}

void BVEconomicEventsScreen::bindViewModel() {
    BVEconomicEventsViewModel& vm = viewModel();
    rx::DisposeBag& bag = objectDisposeBag(this);
    rx::PublishSubject<rx::Unit> getData;
    // The handlers hold a QPointer, which turns null when the screen is destroyed, so a late value
    // is dropped instead of reaching a dead object.
    QPointer<BVEconomicEventsScreen> weak(this);
    bag.insert(vm.transform({getData.asObservable()}).list.drive([weak](const BVEconomicEventsWeek& week) {
        if (weak) weak->showWeek(week);
    }));
    bag.insert(vm.loading.asDriver().drive([weak](bool loading) {
        if (!weak) return;
        // The share button is hidden together with the list, so a tap cannot start a capture while
        // a week is loading.
        weak->m_collectionView->setHidden(loading);
        weak->m_shareButton->setHidden(loading);
        BVLoading::loadingBinder(weak->view(), loading);
    }));
    bag.insert(vm.error.asDriver().drive([weak](const rx::Error&) {
        if (weak) weak->errorView()->showBelowNavigationBar();
    }));
    // A publish subject does not replay to later subscribers, so the first request is sent only
    // after the list, loading and error handlers are in place. Sent earlier, it would be lost.
    getData.onNext(rx::Unit{});
}

// A week of the same days with as many records each (the week marked again) keeps the list's
// layout: the cards on screen take their days' records, and only their rows whose record changed
// show it anew. Any other week, and an empty one, reloads the list.
void BVEconomicEventsScreen::showWeek(const BVEconomicEventsWeek& week) {
    // Compares counts and not dates, because a card's height is worked out from its two counts. A
    // day going from 3 releases and 1 event to 2 and 2 therefore reloads, though the total is
    // still 4. The size check comes first since std::equal is given no end for the second list.
    const bool sameRows = !week.isEmpty() && week.size() == m_list.size() && std::equal(week.begin(), week.end(), m_list.begin(), [](const auto& a, const auto& b) {
        return a.data.size() == b.data.size() && a.event.size() == b.event.size();
    });
    // Stored after the comparison, which needs the old week, and before the reload, which reads
    // the new one through numberOfItems and cellForItem.
    m_list = week;
    if (!sameRows) return m_collectionView->reloadData();
    // Only cards on screen are touched. The others read m_list when cellForItem next configures
    // them.
    for (kit::CollectionViewCell* item : m_collectionView->visibleCells()) {
        auto* card = qobject_cast<BVEconomicDayCard*>(item);
        const std::optional<kit::IndexPath> path = m_collectionView->indexPathForCell(item);
        if (card && path && path->item() < m_list.size()) card->update(m_list.at(path->item()).data, m_list.at(path->item()).event);
    }
}

// An index past the end of m_list returns the card without configuring it.
kit::CollectionViewCell* BVEconomicEventsScreen::cellForItem(kit::CollectionView* view, kit::IndexPath path) {
    auto* card = qobject_cast<BVEconomicDayCard*>(view->dequeueReusableCell(QStringLiteral("Cell"), path));
    if (card && path.item() < m_list.size()) card->configure(m_list.at(path.item()).data, m_list.at(path.item()).event);
    return card;
}

// Any kind other than the section header is given the footer's identifier.
kit::CollectionReusableView* BVEconomicEventsScreen::viewForSupplementaryElement(kit::CollectionView* view, const QString& kind, kit::IndexPath path) {
    const bool header = kind == kit::CollectionView::elementKindSectionHeader;
    return view->dequeueReusableSupplementaryView(kind, header ? QStringLiteral("HeaderView") : QStringLiteral("FooterView"), path);
}

std::optional<QSizeF> BVEconomicEventsScreen::sizeForItem(kit::CollectionView* view, kit::CollectionViewLayout*, kit::IndexPath path) {
    // An index past the end of the week gets an empty size instead of an out-of-range read.
    if (path.item() >= m_list.size()) return QSizeF(0, 0);
    const BVEconomicEventsDay& day = m_list.at(path.item());
    const double width = view->width() > 0 ? view->width() : screenWidth();
    // One card fills the row between the side insets: at a scale of 1, a phone list 375 wide gives
    // 375 - 2 * 14 = 347. The side inset must match insetForSection. The width never goes below 0,
    // and the screen's width stands in while the list has none.
    return QSizeF(std::max(0.0, width - 2 * scaledToWidth(listStyle(m_tablet).insetSide)),
                  scaledToWidth(BVEconomicDayCard::itemHeight(int(day.data.size()), int(day.event.size()), m_tablet)));
}

std::optional<kit::Insets> BVEconomicEventsScreen::insetForSection(kit::CollectionView*, kit::CollectionViewLayout*, int) {
    const WeeklyListStyle& style = listStyle(m_tablet);
    return kit::Insets{scaledToWidth(style.insetTop), scaledToWidth(style.insetSide), scaledToWidth(style.insetBottom), scaledToWidth(style.insetSide)};
}

std::optional<double> BVEconomicEventsScreen::minimumLineSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) {
    return scaledToWidth(listStyle(m_tablet).lineSpacing);
}

std::optional<QSizeF> BVEconomicEventsScreen::referenceSizeForHeader(kit::CollectionView* view, kit::CollectionViewLayout*, int) {
    const double width = view->width() > 0 ? view->width() : screenWidth();
    // With a status bar of 44 and a scale of 1, the phone's header is 44 + 296 = 340 high.
    // shareButtonAction passes the same sum to pictureTop, so a change here has to be made there
    // too.
    return QSizeF(width, statusBarHeight() + scaledToWidth(listStyle(m_tablet).headerHeight));
}

std::optional<QSizeF> BVEconomicEventsScreen::referenceSizeForFooter(kit::CollectionView* view, kit::CollectionViewLayout*, int) {
    const double width = view->width() > 0 ? view->width() : screenWidth();
    return QSizeF(width, scaledToWidth(listStyle(m_tablet).footerHeight) + bottomSafeAreaInset());
}

void BVEconomicEventsScreen::scrollViewDidScroll(kit::ScrollView* scrollView) {
    const double y = scrollView->contentOffset().y();
    // The list does not bounce below its top.
    if (y < 0) scrollView->setContentOffset({0, 0});
    const double total = navigationBarTotalHeight();
    // Opacity grows with the distance scrolled, up to one bar height: with a bar of 88, an offset
    // of 22 gives 0.25 and 88 or more gives 1. A negative y, read before the reset above, clamps
    // to 0, and a bar without height gives 0 instead of a division by zero.
    const double alpha = total > 0 ? std::clamp(y / total, 0.0, 1.0) : 0;
    QColor bar = GlobalPicker::themeWeeklyCalendarBar().current();
    bar.setAlphaF(alpha);
    xNavBar()->setBackgroundColor(bar);
    xNavBar()->titleLabel()->setAlpha(alpha);
}

void BVEconomicEventsScreen::shareButtonAction() {
    // Sign-in is checked before anything is changed, so a signed-out tap leaves no capture state
    // behind.
    if (!isLoggedIn()) {
        appNavigator().open(QStringLiteral("bv://user/login"), this);
        return;
    }
    // A further tap is ignored until the capture's callback clears the flag.
    if (m_capturing) return;
    m_capturing = true;
    // The capture's claim on the overlay ends with its callback, whether or not that ever runs.
    auto loading = std::make_shared<BVProgressHUD::LoadingClaim>();
    loading->set(true);
    // Setting the present offset again without animation holds the list in place before scrolling
    // is turned off.
    m_collectionView->setContentOffset(m_collectionView->contentOffset(), false);
    m_collectionView->setScrollEnabled(false);
    QPointer<BVEconomicEventsScreen> weak(this);
    // The poster starts with the banner's picture: the band above it is the page behind the bars.
    const double band = BVEconomicBannerView::pictureTop(m_tablet, statusBarHeight() + scaledToWidth(listStyle(m_tablet).headerHeight));
    ViewSnapshots::snapshotLongImage(m_collectionView, nullptr, m_codeView, [weak, loading, band](const QImage& image) {
        // The overlay goes even when the screen has gone; a capture without a picture opens no poster.
        loading->set(false);
        // The flag and the scroll setting belong to the screen, so there is nothing to restore
        // once it has gone.
        if (!weak) return;
        weak->m_capturing = false;
        // The band is in logical units but the image is cut in pixels: a band of 100.5 at a ratio
        // of 3 is 301.5, cut at row 301, which leaves 2699 rows of a 3000-row image.
        const int cut = int(std::floor(band * image.devicePixelRatio()));
        if (!image.isNull() && cut < image.height()) {
            QImage picture = image.copy(0, cut, image.width(), image.height() - cut);
            picture.setDevicePixelRatio(image.devicePixelRatio());
            auto* poster = new BVCalendarShareV2ViewController;
            poster->centerImage = picture;
            poster->setModalPresentationStyle(kit::ModalPresentationStyle::OverFullScreen);
            weak->present(poster, true);
        }
        // Reached without a picture as well, so a capture that yields none still gives scrolling
        // back.
        weak->m_collectionView->setScrollEnabled(true);
    });
}

#include "moc_BVEconomicEventsViewController.cpp"
