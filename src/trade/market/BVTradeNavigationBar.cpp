#include "trade/market/BVTradeNavigationBar.h"

#include "base/display/DesignValues.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/navbar/BVNavigationLoadView.h"
#include "base/display/ScreenMetrics.h"
#include "base/strip/BVPagingListView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/layout/Priority.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "rx/SharingScheduler.h"
#include "shared/keys/BVSharedNotificationNames.h"
#include "sys/EventPosting.h"
#include "sys/Notification.h"
#include "base/palette/BasePalette.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>
#include <chrono>

namespace {

// Design lengths of the trade tab's title bar: the lift is scaled to the screen width here, the
// titles' font size and spacing by the title bar itself.
struct TradeTitlesStyle {
    double lift = 4;           // the titles stand this far above the bar's top
    double titleFont = Design::subtitleFont;
    double titleSpacing = 16;
};
constexpr TradeTitlesStyle kTradeTitles{};

// Unscaled: the titles' height, and the line under the chosen title above their bottom.
constexpr double kTradeTitlesHeight = 48;
constexpr double kTradeTitlesLineBottom = 9;

} // namespace

BVTradeNavigationBar::BVTradeNavigationBar(const QRectF& frame, QWidget* parent) : BVTradeBaseNavBar(frame, parent) {
    setupUI();
}

BVTradeNavigationBar::~BVTradeNavigationBar() = default;

void BVTradeNavigationBar::setupUI() {
    BVTradeBaseNavBar::setupUI();
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundBase());
    m_loadView = new BVNavigationLoadView;
    addSubview(m_loadView);
    m_loadView->makeConstraints([](kit::ConstraintMaker& make) { make.edges().equalToSuperview(); });
    QPointer<BVTradeNavigationBar> weak(this);
    sys::NotificationCenter::defaultCenter().addObserver(kit::Theme::updateNotification, [weak](const sys::Notification&) {
        if (weak) weak->themeUpdate();
    }, objectDisposeBag(this));
}

void BVTradeNavigationBar::holdTitleBar(BVPagingTitleBar* titles) {
    m_segmentedView = titles;
    titles->setTitleFontSize(kTradeTitles.titleFont);
    titles->setItemSpacing(kTradeTitles.titleSpacing);
    applyTitleColors();
    titles->setLineBottomOffset(kTradeTitlesLineBottom);
    // The balance block keeps its content's width (its resistance is 750); the titles take what is
    // left and close up their gaps when that is short (long titles in some languages).
    titles->setCompressionResistancePriority(kit::Priority::low, kit::Axis::Horizontal);
    kit::View* content = contentView();
    content->addSubview(titles);
    placeTitleBar();
    m_laidOutScale = scaledToWidth(1);
    // The strip of the network's absence lies over the titles.
    bringSubviewToFront(m_loadView);
}

void BVTradeNavigationBar::placeTitleBar() {
    kit::View* balance = balanceInfoView();
    m_segmentedView->remakeConstraints([balance](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(-scaledToWidth(kTradeTitles.lift));
        make.leading().equalToSuperview();
        make.trailing().equalTo(balance->anchors().leading());
        make.height().equalTo(kTradeTitlesHeight);
    });
}

// The selected title is solid white or black, the others the same at 0.8; given as colours of
// their own, the titles blend between the two while the pages move.
void BVTradeNavigationBar::applyTitleColors() {
    m_segmentedView->setNormalColor(GlobalPicker::themePagingTitleIdle().current());
    m_segmentedView->setSelectedStyle(GlobalPicker::themeTextStrong().current(), kit::FontWeight::Medium);
}

void BVTradeNavigationBar::themeUpdate() {
    if (!m_segmentedView) return;
    // Restyling reloads the titles.
    applyTitleColors();
}

void BVTradeNavigationBar::layoutSubviews() {
    BVTradeBaseNavBar::layoutSubviews();
    const double scale = scaledToWidth(1);
    if (!m_segmentedView || scale == m_laidOutScale) return;
    // Another screen width: the titles' fonts, gaps and insets and their place take the new scale,
    // and the titles reload once the layout has settled.
    m_laidOutScale = scale;
    m_segmentedView->setItemSpacing(kTradeTitles.titleSpacing);
    m_segmentedView->setTitleFontSize(kTradeTitles.titleFont);
    placeTitleBar();
    QPointer<BVPagingTitleBar> titles(m_segmentedView);
    rx::SharingScheduler::current()->scheduleAfter(std::chrono::milliseconds(100), [titles] {
        if (titles) titles->setTitleFontSize(kTradeTitles.titleFont);
    });
}

void BVTradeNavigationBar::titleSelected() {
    sys::post(sys::NotificationCenter::defaultCenter(), BVNotificationName::balanceInfo, BVPanelToggle{.open = false},
              QVariant::fromValue<QObject*>(this));
}

#include "moc_BVTradeNavigationBar.cpp"
