#include "trade/alerts/lists/BVHubMarketViewController.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/display/ScreenMetrics.h"
#include "base/strip/BVSegmentedListContainerView.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/screens/BVTradeScreenNames.h"
#include "trade/palette/TradePalette.h"
#include "kit/theme/Theme.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/control/SegmentedControl.h"
#include "kit/controller/NavigationController.h"
#include "kit/image/Image.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/scroll/ScrollView.h"
#include "kit/scroll/ScrollViewDelegate.h"
#include "network/BVConsole.h"
#include "rx/Rx.h"
#include "sys/Dispatch.h"
#include "sys/Localization.h"
#include "trade/alerts/lists/BVHubMarketListScreens.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>
#include <cmath>

namespace {

// Design lengths of the alert hub, scaled to the screen width where used.
struct HubMarketStyle {
    double segmentFontSize = Design::bodyFont;
    double segmentInset = 16;        // the segmented control from the page's sides
    double segmentTop = 10;          // under the navigation bar
    double segmentHeight = 30;
    double listGap = 8;              // between the segmented control and the lists
    double addTrailing = 16;         // the add button from the bar's trailing edge
    double addSide = 20;
};
constexpr HubMarketStyle kHubMarket{};

// Unscaled: the segmented control's corner radius; how long after a turn its fonts follow.
constexpr double kSegmentCornerRadius = 6;
constexpr int kHubRefontMs = 100;

} // namespace

// The segmented control follows the pages as they are swiped: its capsule slides with them and the
// titles cross-fade; where they settle becomes the selection.
struct BVHubMarketViewController::Paging : kit::ScrollViewDelegate {
    BVHubMarketViewController* hub = nullptr;
    void scrollViewDidScroll(kit::ScrollView* scroll) override {
        const double width = scroll->bounds().width();
        if (width > 0 && (scroll->isDragging() || scroll->isDecelerating()))
            hub->m_segmentedView->setSelectionPosition(scroll->contentOffset().x() / width);
    }
    void scrollViewDidEndDecelerating(kit::ScrollView* scroll) override { settle(scroll); }
    void scrollViewDidEndDragging(kit::ScrollView* scroll, bool decelerate) override {
        if (!decelerate) settle(scroll);
    }
    void settle(kit::ScrollView* scroll) {
        const double width = scroll->bounds().width();
        if (width <= 0) return;
        const int index = int(std::lround(scroll->contentOffset().x() / width));
        hub->m_segmentedView->setSelectedSegmentIndex(std::clamp(index, 0, 1));
    }
};

BVHubMarketViewController::BVHubMarketViewController(std::optional<BVAlertServices> services, QObject* parent)
    : BaseViewController(parent), m_services(std::move(services)),
      m_titles{sys::localized(QStringLiteral("价格")), sys::localized(QStringLiteral("盯盘提醒"))}, m_paging(std::make_unique<Paging>()) {
    m_paging->hub = this;
}

BVHubMarketViewController::~BVHubMarketViewController() {
    if (m_listContainerView) m_listContainerView->scrollView()->removeObserver(m_paging.get());
    BVConsole::print(QStringLiteral("BVHubMarketViewController deinit"));
}

void BVHubMarketViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle(sys::localized(QStringLiteral("智能盯盘")));
    const auto background = GlobalPicker::themeBackgroundBase();
    kit::themeBackgroundColor(view(), background);
    kit::themeBackgroundColor(xNavBar(), background);
    setupUI();
}

void BVHubMarketViewController::setupUI() {
    m_segmentedView = new kit::SegmentedControl(m_titles);
    applySegmentFonts();
    // A theme switch while the hub is open gives the titles and the capsule colours of their own
    // (black or white titles, a faint capsule in both themes), kept until the hub is made again.
    kit::Theme::bind(m_segmentedView, QStringLiteral("hubTitles"), [segment = m_segmentedView, switched = false](int index) mutable {
        const QColor selected = (switched ? GlobalPicker::themeTextStrong() : GlobalPicker::themeTextPrimary()).at(index);
        segment->setTitleColor((switched ? GlobalPicker::themeHubSegmentTitleSwitched() : GlobalPicker::themeHubSegmentTitle()).at(index));
        segment->setTitleColor(selected, true);
        segment->setSelectedSegmentTintColor(
            (switched ? GlobalPicker::themeHubSegmentSelectedSwitched() : GlobalPicker::themeHubSegmentSelected()).at(index));
        switched = true;
    });
    kit::themeBackgroundColor(m_segmentedView, GlobalPicker::themeFillHubSegment());
    m_segmentedView->setCornerRadius(kSegmentCornerRadius);
    m_segmentedView->setClipsToBounds(true);
    m_segmentedView->setSelectedSegmentIndex(0);
    view()->addSubview(m_segmentedView);

    m_priceList = new BVHubMarketPriceViewController(m_services);
    m_monitorList = new BVHubMarketMonitorViewController(m_services);
    m_listContainerView = new BVSegmentedListContainerView;
    kit::themeBackgroundColor(m_listContainerView, GlobalPicker::themeBackgroundBase());
    view()->addSubview(m_listContainerView);
    addChild(m_priceList);
    addChild(m_monitorList);
    m_listContainerView->setLists({m_priceList->view(), m_monitorList->view()});
    m_listContainerView->scrollView()->addObserver(m_paging.get());

    m_addButton = new kit::Button;
    m_addButton->setBackgroundImage(kit::Image::named(QStringLiteral("icon_add_circle")).withRenderingMode(kit::Image::RenderingMode::Template));
    kit::Theme::bind(m_addButton, QStringLiteral("addTint"), [button = m_addButton](int index) {
        button->setTintColor(GlobalPicker::themeTextPrimary().at(index));
    });
    xNavBar()->contentView()->addSubview(m_addButton);

    layoutParts(false);
    m_laidOutScale = scaledToWidth(1);

    m_segmentedView->selectedIndex().skip(1).subscribe([this](int index) { selectList(index, true); }).disposed(objectDisposeBag(this));
    // A drag from the leading edge goes back only from the first list; on the second it pages.
    setSwipeBackAllowed([scroll = QPointer<kit::ScrollView>(m_listContainerView->scrollView())] {
        return !scroll || scroll->contentOffset().x() <= 0.5;
    });
    QPointer<BVHubMarketViewController> weak(this);
    m_addButton->tap()
        .subscribe([weak](const rx::Unit&) {
            if (!weak || !weak->navigationController()) return;
            auto* picker = BVRouteScreens::makeScreen(BVScreenName::hubMarketAdd);
            if (auto* screen = qobject_cast<kit::ViewController*>(picker)) weak->navigationController()->pushViewController(screen, true);
            else delete picker;
        })
        .disposed(objectDisposeBag(this));
}

// The control, the lists under it and the add button at the current scale: made once, then
// their constants changed when the screen turns.
void BVHubMarketViewController::layoutParts(bool update) {
    const auto place = [update](kit::View* view, const std::function<void(kit::ConstraintMaker&)>& lines) {
        if (update) view->updateConstraints(lines);
        else view->makeConstraints(lines);
    };
    place(m_segmentedView, [](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kHubMarket.segmentInset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kHubMarket.segmentInset));
        make.top().equalToSuperview().offset(navigationBarTotalHeight() + scaledToWidth(kHubMarket.segmentTop));
        make.height().equalTo(scaledToWidth(kHubMarket.segmentHeight));
    });
    place(m_listContainerView, [this](kit::ConstraintMaker& make) {
        make.leading().trailing().bottom().equalToSuperview();
        make.top().equalTo(m_segmentedView->anchors().bottom()).offset(scaledToWidth(kHubMarket.listGap));
    });
    place(m_addButton, [](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-scaledToWidth(kHubMarket.addTrailing));
        make.centerY().equalToSuperview();
        make.width().height().equalTo(scaledToWidth(kHubMarket.addSide));
    });
}

void BVHubMarketViewController::applySegmentFonts() {
    m_segmentedView->setFont(appFont(scaledToWidth(kHubMarket.segmentFontSize)));
    m_segmentedView->setFont(appFont(scaledToWidth(kHubMarket.segmentFontSize), kit::FontWeight::Medium), true);
}

void BVHubMarketViewController::selectList(int index, bool animated) {
    kit::ScrollView* scroll = m_listContainerView->scrollView();
    scroll->setContentOffset({index * scroll->bounds().width(), 0}, animated);
    if (m_segmentedView->selectedSegmentIndex() != index) m_segmentedView->setSelectedSegmentIndex(index);
}

void BVHubMarketViewController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    // Turned (or any new scaling width), the parts take the new scale at once and the control's
    // fonts a moment later.
    if (scaledToWidth(1) != m_laidOutScale) {
        m_laidOutScale = scaledToWidth(1);
        layoutParts(true);
        view()->setNeedsLayout();
        sys::Dispatch::mainAfter(kHubRefontMs, [weak = QPointer<BVHubMarketViewController>(this)] {
            if (weak) weak->applySegmentFonts();
        });
    }
    // A new width keeps the selected page in view.
    kit::ScrollView* scroll = m_listContainerView->scrollView();
    const int index = std::max(0, m_segmentedView->selectedSegmentIndex());
    if (scroll->contentOffset().x() != index * scroll->bounds().width() && !scroll->isDragging())
        scroll->setContentOffset({index * scroll->bounds().width(), 0});
}

#include "moc_BVHubMarketViewController.cpp"
