#include "trade/landscape/BVLandscapeScreenKLineVC.h"

#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/display/ScreenMetrics.h"
#include "chart/host/BVChartNewestInView.h"
#include "chart/host/BVChartSetup.h"
#include "chart/host/BVKLinePeriods.h"
#include "chart/view/ChartDescriptor.h"
#include "chart/view/ChartView.h"
#include "foundation/keys/BVNotificationName.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "kit/anim/Animate.h"
#include "kit/app/Application.h"
#include "kit/control/Button.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/scroll/ScrollView.h"
#include "kit/theme/Theme.h"
#include "kit/controller/Window.h"
#include "rx/Rx.h"
#include "sys/NotificationCenter.h"
#include "trade/kline/BVChartStreams.h"
#include "trade/kline/BVKLineIndicatorSwitchView.h"
#include "trade/kline/BVLandscapeChart.h"
#include "trade/landscape/BVKLineRightMenuView.h"
#include "trade/landscape/BVLandScreenKLineSwitchView.h"
#include "trade/landscape/BVLandscapeScreenKLineNavBar.h"
#include "trade/landscape/BVLeftPopupViewController.h"
#include "foundation/palette/SurfaceColors.h"
#include "trade/keys/BVTradeNotificationNames.h"

#include <QDebug>

namespace {

// Design lengths of the landscape chart screen, scaled to the screen width where used.
struct LandscapeKLineStyle {
    double navBarHeight = 60;
    double switchBarHeight = 36;        // the periods' bar under the navigation bar
    double indicatorColumnWidth = 58;   // the indicator switches at the trailing edge
    double subChartHeight = 60;         // one sub chart shown
    double chromeHeight = 96;           // taken from the short side for the bars, no sub chart shown
    double chromeHeightWithSub = 156;   // the same with a sub chart shown
    double chartBottomGap = 18;         // under the charts, inside the scroll area
    double scrollToSubMinimum = 70;     // the sub charts' height past which a new one is scrolled to
};
constexpr LandscapeKLineStyle kLandscapeKLine;

// Unscaled: the scroll area's bottom margin (also taken from the charts' height), a hidden sub
// chart's share of the sum, the sum past which a sub chart counts as shown, the captions' trailing
// padding and the grid's row interval.
constexpr double kLandscapeBottomMargin = 20;
constexpr double kHiddenSubChartHeight = 0.01;
constexpr double kSubChartShownSum = 10;
constexpr double kLandscapeCaptionPadding = 60;
constexpr double kLandscapeGridRowInterval = 60;
// The grid's columns across the screen; the chart's trailing inset is one of them.
constexpr int kLandscapeGridColumns = 5;

} // namespace

BVLandscapeScreenKLineVC::BVLandscapeScreenKLineVC(std::shared_ptr<BVChartStreams> streams, QuoteList dataSource, QObject* parent)
    : kit::ViewController(parent), m_streams(std::move(streams)), m_dataSource(std::move(dataSource)),
      m_isTimeShare(BVKLinePeriods::isTimeShare()) {
    setModalPresentationStyle(kit::ModalPresentationStyle::FullScreen);
}

BVLandscapeScreenKLineVC::~BVLandscapeScreenKLineVC() { qDebug() << "BVLandscapeScreenKLineVC 释放了"; }

void BVLandscapeScreenKLineVC::setDelegate(BVLandscapeScreenKLineVCDelegate* delegate, QObject* lifetime) {
    m_delegate = delegate;
    m_delegateLife = lifetime;
}

const QStringList& BVLandscapeScreenKLineVC::subChartIndicatorNames() {
    static const QStringList names{"VOL", "MACD", "KDJ", "RSI", "WR"};
    return names;
}

// One rule for every chart: a name is drawn when it is switched on and shown.
ChartOption BVLandscapeScreenKLineVC::chartOptionsFromFlags(bool hasVolume) { return BVChartSetup::storedChartOptions(hasVolume); }

BVLandscapeScreenKLineVC::Heights BVLandscapeScreenKLineVC::chartHeights(bool hasVolume, double shortSide) {
    const ChartOption drawn = chartOptionsFromFlags(hasVolume);
    double sum = 0;
    for (const QString& name : subChartIndicatorNames()) sum += drawn.contains(ChartOption::fromName(name).rawValue) ? scaledToWidth(kLandscapeKLine.subChartHeight)
                                                                         : kHiddenSubChartHeight;
    const double bars = scaledToWidth(sum > kSubChartShownSum ? kLandscapeKLine.chromeHeightWithSub : kLandscapeKLine.chromeHeight);
    return {shortSide - bars - scaledToWidth(kLandscapeKLine.chartBottomGap) - kLandscapeBottomMargin, sum};
}

BVLeftPopupViewController* BVLandscapeScreenKLineVC::popupViewController() {
    if (!m_popupViewController) m_popupViewController = new BVLeftPopupViewController(this);
    return m_popupViewController;
}

void BVLandscapeScreenKLineVC::viewDidLoad() {
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundPage());
    rx::DisposeBag& bag = objectDisposeBag(this);
    auto& center = sys::NotificationCenter::defaultCenter();
    center.addObserver(kit::Application::willResignActiveNotification, [this](const sys::Notification&) { m_isResigningActive = true; }, bag);
    center.addObserver(kit::Application::didBecomeActiveNotification, [this](const sys::Notification&) { m_isResigningActive = false; }, bag);
    setupUI();
    bindStreams();
}

void BVLandscapeScreenKLineVC::setupUI() {
    kit::View* root = view();
    m_navBar = new BVLandscapeScreenKLineNavBar;
    m_switchView = new BVLandScreenKLineSwitchView;
    m_indicatorSwitchView = new BVKLineIndicatorSwitchView(BVKLineIndicatorSwitchView::Placement::landscapeColumn);
    m_bgScrollView = new kit::ScrollView;
    m_chartView = new ChartView;
    m_bgView = new BVChartContainerView(m_chartView);
    m_rightMenuView = new BVKLineRightMenuView;
    m_navBar->onSwitch = [this] { navBarDidTapSwitch(); };
    m_navBar->onBuy = [this] { navBarDidTapBuy(); };
    m_navBar->onSell = [this] { navBarDidTapSell(); };
    m_navBar->closeButton()->addAction(kit::ControlEvent::TouchUpInside, [this] { close(); });
    m_switchView->onSetButton = [this] { switchViewDidTapSetButton(); };
    m_indicatorSwitchView->onToggle = [this](const QString& name, bool isSub) { didToggleIndicator(name, isSub); };

    for (kit::View* v : std::initializer_list<kit::View*>{m_navBar, m_switchView, m_indicatorSwitchView, m_bgScrollView}) root->addSubview(v);
    m_bgScrollView->addSubview(m_bgView);
    m_bgScrollView->setBounces(false);
    m_bgScrollView->setShowsVerticalScrollIndicator(false);
    m_navBar->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().trailing().top().equalToSuperview();
        make.height().equalTo(scaledToWidth(kLandscapeKLine.navBarHeight));
    });
    m_switchView->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().trailing().equalToSuperview();
        make.top().equalTo(m_navBar->anchors().bottom());
        make.height().equalTo(scaledToWidth(kLandscapeKLine.switchBarHeight));
    });
    m_indicatorSwitchView->makeConstraints([this](kit::ConstraintMaker& make) {
        make.trailing().bottom().equalToSuperview();
        make.top().equalTo(m_switchView->anchors().bottom());
        make.width().equalTo(scaledToWidth(kLandscapeKLine.indicatorColumnWidth));
    });
    m_bgScrollView->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(statusBarHeight());
        make.trailing().equalTo(m_indicatorSwitchView->anchors().leading());
        make.top().equalTo(m_switchView->anchors().bottom());
        make.bottom().equalToSuperview().offset(-kLandscapeBottomMargin);
    });
    root->addSubview(m_rightMenuView);
    m_rightMenuView->makeConstraints([](kit::ConstraintMaker& make) { make.edges().equalToSuperview(); });
}

// The screen is built before the window has turned; once it is landscape (or its width changes
// again), the bars, the column and the chart heights take the lengths scaled for the new width.
void BVLandscapeScreenKLineVC::viewDidLayoutSubviews() {
    kit::ViewController::viewDidLayoutSubviews();
    const double width = view()->bounds().width();
    if (!m_navBar || width == m_scaledForWidth) return;
    m_scaledForWidth = width;
    m_navBar->updateConstraints([](kit::ConstraintMaker& make) { make.height().equalTo(scaledToWidth(kLandscapeKLine.navBarHeight)); });
    m_switchView->updateConstraints([](kit::ConstraintMaker& make) { make.height().equalTo(scaledToWidth(kLandscapeKLine.switchBarHeight)); });
    m_indicatorSwitchView->updateConstraints([](kit::ConstraintMaker& make) { make.width().equalTo(scaledToWidth(kLandscapeKLine.indicatorColumnWidth)); });
    updateChartHeights(m_isHasVolume);
    applyChartGroups();
}

void BVLandscapeScreenKLineVC::bindStreams() {
    rx::DisposeBag& bag = objectDisposeBag(this);
    BVChartStreams& s = *m_streams;
    s.quoteCodeBehavior.asObservable()
        .subscribe([this](const std::optional<QString>& quoteCode) {
            if (quoteCode) m_quoteCode = *quoteCode;
        })
        .disposed(bag);
    s.quoteLineModelSubject.asObservable()
        .subscribe([this](const BVChartStreams::LiveBar& live) {
            // Live bars wait for the host's loading to end; meanwhile they are dropped.
            if (!m_loadingOver || m_chartView->data().empty()) return;
            if (live.isAdd) m_chartView->append(live.model);
            else m_chartView->replaceLast(live.model);
        })
        .disposed(bag);
    s.hasVolume.asObservable()
        .subscribe([this](bool hasVolume) {
            m_isHasVolume = hasVolume;
            updateChartHeights(hasVolume);
            m_indicatorSwitchView->reloadTitles(hasVolume);
            setChartOptions(chartOptionsFromFlags(hasVolume));
        })
        .disposed(bag);
    auto& center = sys::NotificationCenter::defaultCenter();
    center.addObserver(BVNotificationName::kLineIndicatorSettUpdate, [this](const sys::Notification&) {
        updateChartHeights(m_streams->hasVolume.value());
        setChartOptions(chartOptionsFromFlags(m_streams->hasVolume.value()));
    }, bag);

    kit::themeBackgroundColor(m_chartView, GlobalPicker::themeBackgroundPage());
    BVChartConfiguration configuration = m_chartView->configuration();
    configuration.captionPadding.setRight(kLandscapeCaptionPadding);
    configuration.gridInterval = {screenWidth() / kLandscapeGridColumns, kLandscapeGridRowInterval};
    m_chartView->setConfiguration(configuration);
    applyTradeColors();
    m_isTimeShare = BVKLinePeriods::isTimeShare();
    applyChartGroups();
    m_chartView->replaceData(m_dataSource);
    m_chartView->setContentInset(QMarginsF(0, 0, screenWidth() / kLandscapeGridColumns, 0));
    m_chartView->setContentOffset(m_chartView->endContentOffset());

    m_chartView->onWillDisplayRange = [this](BarRange range) {
        if (m_chartView->isAtLeadingEdge(range) && !m_chartView->data().empty())
            m_streams->loadMoreData.onNext(m_chartView->data().front().start);
    };
    s.lineModelSubject.asObservable()
        .subscribe([this](const QuoteList& bars) {
            m_isTimeShare = BVKLinePeriods::isTimeShare();
            applyChartGroups();
            m_chartView->replaceData(bars);
            m_chartView->scrollToEnd();
        })
        .disposed(bag);
    s.prependModelSubject.asObservable().subscribe([this](const QuoteList& bars) { m_chartView->prependData(bars); }).disposed(bag);
    s.loadingIsHidden.asObservable().subscribe([this](bool hidden) { m_loadingOver = hidden; }).disposed(bag);
    for (const QString& name : {BVNotificationName::chartTypeChange, BVNotificationName::indicatorChangeParameter})
        center.addObserver(name, [this](const sys::Notification&) { applyChartGroups(); }, bag);
    center.addObserver(BVNotificationName::switchTradeColor, [this](const sys::Notification&) { applyTradeColors(); }, bag);

    // The header.
    s.nameBehavior.asObservable()
        .subscribe([this](const std::optional<QString>& name) {
            if (name) m_navBar->setName(*name);
        })
        .disposed(bag);
    s.panelDataModelBehavior.asObservable()
        .subscribe([this](const std::optional<BVTradeDetailsPanelDataShowModel>& panel) {
            if (panel) m_navBar->setPanelData(*panel);
        })
        .disposed(bag);
    s.buyPriceBehavior.asObservable()
        .subscribe([this](const std::optional<QString>& price) {
            if (price) m_navBar->setBuyPrice(*price);
        })
        .disposed(bag);
    s.salePriceBehavior.asObservable()
        .subscribe([this](const std::optional<QString>& price) {
            if (price) m_navBar->setSalePrice(*price);
        })
        .disposed(bag);

    // Turning to portrait closes the screen (a tablet turned upright), unless the app is only
    // passing through the inactive state.
    if (kit::Window* window = currentKeyWindow())
        connect(window, &kit::Window::orientationChanged, this, [this](kit::Orientation orientation) {
            if (orientation != kit::Orientation::Portrait || m_isResigningActive || !isOnScreen()) return;
            if (kit::Application::shared().state() != kit::ApplicationState::Active) return;
            close();
        });
}

void BVLandscapeScreenKLineVC::applyTradeColors() {
    BVChartConfiguration configuration = m_chartView->configuration();
    configuration.style.upColor = BVTradeColorManager::shared().selfUpColor();
    configuration.style.downColor = BVTradeColorManager::shared().selfDownColor();
    m_chartView->setConfiguration(configuration);
}

void BVLandscapeScreenKLineVC::applyChartGroups() {
    BVChartSetup::State state{m_chartOptions, m_isTimeShare, m_heights.mainHeight, m_streams->priceDigitsBehavior.value(), true};
    m_chartView->setDescriptor(BVChartSetup::makeChartDescriptor(state));
}

void BVLandscapeScreenKLineVC::setChartOptions(ChartOption options) {
    m_chartOptions = options;
    applyChartGroups();
}

void BVLandscapeScreenKLineVC::updateChartHeights(bool hasVolume) {
    m_heights = chartHeights(hasVolume, std::min(screenWidth(), screenHeight()));
    const double height = m_heights.mainHeight + m_heights.subHeight + scaledToWidth(kLandscapeKLine.chartBottomGap);
    // The content is as tall as the charts; the scroll area keeps its own height (pinning the
    // content's bottom to it would stretch the area, and the screen with it, past the window).
    m_bgView->remakeConstraints([height](kit::ConstraintMaker& make) {
        make.top().leading().equalToSuperview();
        make.width().equalToSuperview();
        make.height().equalTo(height);
    });
    m_chartView->remakeConstraints([](kit::ConstraintMaker& make) { make.edges().equalToSuperview(); });
    m_bgScrollView->setContentSize(QSizeF(0, height));
}

void BVLandscapeScreenKLineVC::didToggleIndicator(const QString& name, bool isSub) {
    const ChartOption option = ChartOption::fromName(name);
    ChartOption options = m_chartOptions;
    if ((options & option) != option) options = options | option;
    else if (!option.isEmpty()) options.remove(option.rawValue);
    setChartOptions(options);
    if (m_delegate && m_delegateLife) m_delegate->chartOptionsDidChange(m_chartOptions);
    updateChartHeights(m_isHasVolume);
    if (isSub && m_heights.subHeight > scaledToWidth(kLandscapeKLine.scrollToSubMinimum) && view()->width() > view()->height())
        m_bgScrollView->setContentOffset(QPointF(0, m_bgScrollView->contentSize().height() - m_bgScrollView->height()), true);
    applyChartGroups();
}

void BVLandscapeScreenKLineVC::navBarDidTapSwitch() {
    BVLeftPopupViewController* popup = popupViewController();
    popup->setCurrentProductCode(m_quoteCode);
    popup->setModalPresentationStyle(kit::ModalPresentationStyle::OverFullScreen);
    present(popup, false);
}

void BVLandscapeScreenKLineVC::leave(const QString& notification) {
    dismiss(false, [notification] { sys::NotificationCenter::defaultCenter().post(notification); });
}

void BVLandscapeScreenKLineVC::navBarDidTapBuy() { leave(BVNotificationName::landscapeBuyKey); }
void BVLandscapeScreenKLineVC::navBarDidTapSell() { leave(BVNotificationName::landscapeSellKey); }

void BVLandscapeScreenKLineVC::switchViewDidTapSetButton() {
    m_rightMenuView->setHidden(false);
    kit::animate(BVKLineRightMenuView::slideSeconds, [this] { m_rightMenuView->showMenu(); });
}

void BVLandscapeScreenKLineVC::close() {
    if (m_delegate && m_delegateLife) m_delegate->scrollToLatest();
    dismiss(false);
}

kit::ViewController* BVLandscapeChart::make(std::shared_ptr<BVChartStreams> streams, QuoteList bars,
                                           BVLandscapeScreenKLineVCDelegate* host, QObject* lifetime) {
    auto* screen = new BVLandscapeScreenKLineVC(std::move(streams), std::move(bars));
    screen->setDelegate(host, lifetime);
    return screen;
}

#include "moc_BVLandscapeScreenKLineVC.cpp"
