#include "trade/kline/BVChartView.h"

#include "base/text/AppFont.h"
#include "base/keys/BVBaseUserDefaultsKeys.h"
#include "base/progress/BVProgressHUD.h"
#include "base/display/ScreenMetrics.h"
#include "base/screen/OwningViewController.h"
#include "chart/host/BVCandleFeed.h"
#include "chart/host/BVChartLoadingView.h"
#include "chart/host/BVChartNewestInView.h"
#include "chart/host/BVChartNoDataView.h"
#include "chart/host/BVChartSetup.h"
#include "chart/host/BVKLinePeriods.h"
#include "chart/model/PixelCeil.h"
#include "chart/view/ChartDescriptor.h"
#include "chart/view/ChartView.h"
#include "foundation/keys/BVNotificationName.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "kit/Font.h"
#include "kit/anim/Clock.h"
#include "kit/control/Button.h"
#include "kit/controller/ViewController.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/scroll/ScrollView.h"
#include "kit/gesture/Gestures.h"
#include "kit/layout/Priority.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "shared/keys/BVSharedUserDefaultsKeys.h"
#include "socket/BVMarketSocketModel.h"
#include "sys/EventPosting.h"
#include "trade/keys/BVTradeUserDefaultsKeys.h"
#include "trade/kline/BVChartStreams.h"
#include "trade/kline/BVChartViewModel.h"
#include "trade/kline/BVKLineIndicatorSwitchView.h"
#include "trade/kline/BVKLineIntroView.h"
#include "trade/kline/BVKLineSwitchView.h"
#include "trade/kline/BVLandscapeChart.h"
#include "foundation/palette/SurfaceColors.h"
#include "trade/keys/BVTradeNotificationNames.h"

#include <QDebug>
#include <QPointer>
#include <cmath>

struct BVChartView::Bindings {
    std::shared_ptr<BVChartViewModel> viewModel = std::make_shared<BVChartViewModel>();
    rx::PublishSubject<rx::Unit> charHeight;
    rx::PublishSubject<QString> headerRefresh;
    QPointer<BVKLineIntroView> introView;
    rx::DisposeBag bag;
};

namespace {

// Design lengths of the instrument page's chart, scaled to the screen width where used.
struct ChartAreaStyle {
    double mainMinHeight = 260;      // the main chart with the height slider at its start
    double mainHeightReach = 130;    // what the slider adds at its end
    double captionFontSize = 8;
    double switchBarHeight = 44;
    double indicatorBarHeight = 24;
    double introTrailing = 16;
    double introOverlap = 6;         // the hint's top over the period bar's bottom
};
constexpr ChartAreaStyle kChartArea;

// Unscaled: the room after the price captions, the grid's vertical interval, the covers' gap under the period bar.
constexpr double kChartCaptionTrailingPadding = 20;
constexpr double kChartGridVerticalInterval = 60;
constexpr double kChartCoverTopGap = 0.5;

double chartMainHeight(double sliderValue) {
    return pixelCeil(scaledToWidth(kChartArea.mainMinHeight) + scaledToWidth(kChartArea.mainHeightReach) * sliderValue);
}

} // namespace

BVChartView::BVChartView(QWidget* parent)
    : kit::View(parent), m_bindings(std::make_unique<Bindings>()), m_streams(std::make_shared<BVChartStreams>()),
      m_switchView(new BVKLineSwitchView), m_indicatorView(new BVKLineIndicatorSwitchView), m_chartView(new ChartView),
      m_noDataView(new BVChartNoDataView), m_loadingView(new BVChartLoadingView), m_preventPopView(new kit::ScrollView) {
    m_isTimeShare = BVKLinePeriods::isTimeShare();
    m_mainHeight = chartMainHeight(BVUserDefaults::floatValue(BVUserDefaultsKey::kLineSliderHeight));
    m_period = BVKLinePeriods::storedPeriod();
    setBackgroundColor(Qt::transparent);
    m_indicatorView->onToggle = [this](const QString& name, bool) { toggleIndicator(name); };
    setupUI();

    // The chart's settings, once.
    kit::themeBackgroundColor(m_chartView, GlobalPicker::themeBackgroundPage());
    BVChartConfiguration configuration = m_chartView->configuration();
    configuration.captionPadding = QMarginsF(0, 0, kChartCaptionTrailingPadding, 0);
    configuration.gridInterval = {screenWidth() / 5, kChartGridVerticalInterval};
    configuration.captionFont = appFont(scaledToWidth(kChartArea.captionFontSize));
    m_chartView->setConfiguration(configuration);
    applyTradeColors();
    m_chartView->setContentInset(QMarginsF(0, 0, screenWidth() / 5, 0));
    m_chartView->onWillDisplayRange = [this](BarRange range) {
        if (m_chartView->isAtLeadingEdge(range) && !m_chartView->data().empty())
            m_streams->loadMoreData.onNext(m_chartView->data().front().start);
    };

    rx::DisposeBag& bag = m_bindings->bag;
    auto& center = sys::NotificationCenter::defaultCenter();
    sys::observe(center, BVNotificationName::kLineHeight).subscribe([this](const BVChartHeightChange& change) {
        if (change.height) heightChanged(*change.height);
    }).disposed(bag);
    m_streams->hasVolume.asObservable()
        .subscribe([this](bool hasVolume) {
            m_chartOptions = BVChartSetup::storedChartOptions(hasVolume);
            m_indicatorView->reloadTitles(hasVolume);
            m_bindings->charHeight.onNext(rx::Unit{});
            reloadChartDescriptorIfChanged();
        })
        .disposed(bag);
    m_streams->priceDigitsBehavior.asObservable().subscribe([this](int digits) { m_pricePrecision = digits; }).disposed(bag);
    m_switchView->fullButton()->addAction(kit::ControlEvent::TouchUpInside, [this] { presentLandscapeChart(); });
    for (const QString& name : {BVNotificationName::chartTypeChange, BVNotificationName::indicatorChangeParameter})
        center.addObserver(name, [this](const sys::Notification&) { reloadChartDescriptor(); }, bag);
    center.addObserver(BVNotificationName::switchTradeColor, [this](const sys::Notification&) { applyTradeColors(); }, bag);
    center.addObserver(BVNotificationName::kLineIndicatorSettUpdate, [this](const sys::Notification&) {
        m_chartOptions = BVChartSetup::storedChartOptions(m_streams->hasVolume.value());
        m_bindings->charHeight.onNext(rx::Unit{});
        reloadChartDescriptor();
    }, bag);

    if (!BVKLineIntroView::wasShown()) {
        auto* intro = new BVKLineIntroView;
        m_bindings->introView = intro;
        addSubview(intro);
        intro->makeConstraints([this](kit::ConstraintMaker& make) {
            make.trailing().equalToSuperview().offset(-scaledToWidth(kChartArea.introTrailing));
            make.top().equalTo(m_switchView->anchors().bottom()).offset(-scaledToWidth(kChartArea.introOverlap));
        });
    }
    bindViewModel();
}

BVChartView::~BVChartView() {
    m_bindings->bag.dispose();
    qDebug() << "BVChartView 释放了";
}

void BVChartView::setupUI() {
    for (kit::View* v : std::initializer_list<kit::View*>{m_switchView, m_indicatorView, m_chartView, m_noDataView, m_loadingView})
        addSubview(v);
    m_switchView->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().trailing().top().equalToSuperview();
        make.height().equalTo(scaledToWidth(kChartArea.switchBarHeight)).priority(kit::Priority::high);
    });
    m_indicatorView->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().trailing().bottom().equalToSuperview();
        make.height().equalTo(pixelCeil(scaledToWidth(kChartArea.indicatorBarHeight)));
    });
    m_chartView->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().trailing().equalToSuperview();
        make.top().equalTo(m_switchView->anchors().bottom());
        make.bottom().equalTo(m_indicatorView->anchors().top()).priority(kit::Priority::high);
    });
    for (kit::View* cover : {static_cast<kit::View*>(m_noDataView), static_cast<kit::View*>(m_loadingView)})
        cover->makeConstraints([this](kit::ConstraintMaker& make) {
            make.leading().trailing().equalToSuperview();
            make.top().equalTo(m_switchView->anchors().bottom()).offset(kChartCoverTopGap);
            make.bottom().equalTo(m_indicatorView->anchors().top()).priority(kit::Priority::high);
        });
    // While a blocking reload runs, a swipe in the chart area must not start the back gesture: a
    // clear scroll view twice the screen wide takes the sideways drags.
    m_preventPopView->setBackgroundColor(Qt::transparent);
    m_preventPopView->setShowsHorizontalScrollIndicator(false);
    m_preventPopView->setShowsVerticalScrollIndicator(false);
    m_preventPopView->setContentSize(QSizeF(2 * screenWidth(), 0));
    // Its sideways pan claims the drag before the navigation's back swipe can.
    auto* sideways = new kit::PanGestureRecognizer;
    sideways->setCancelsTouchesInView(false);
    sideways->shouldBegin = [view = m_preventPopView](kit::GestureRecognizer* g) {
        const QPointF t = static_cast<kit::PanGestureRecognizer*>(g)->translation(view);
        return std::abs(t.x()) > std::abs(t.y());
    };
    m_preventPopView->addGestureRecognizer(sideways);
    m_preventPopView->setHidden(true);
    addSubview(m_preventPopView);
    m_preventPopView->makeConstraints([](kit::ConstraintMaker& make) { make.edges().equalToSuperview(); });
}

void BVChartView::bindViewModel() {
    auto& vm = *m_bindings->viewModel;
    auto ids = m_streams->futureIdBehavior.asObservable()
                   .filter([](const std::optional<QString>& id) { return id.has_value(); })
                   .map([](const std::optional<QString>& id) { return *id; })
                   .asDriverOnErrorComplete();
    const auto output = vm.transform({m_bindings->headerRefresh.asObservable(), ids, m_streams->loadMoreData.asObservable()});
    rx::DisposeBag& bag = m_bindings->bag;
    output.lineModel.drive([this](const QuoteList& bars) { applyBars(bars); }).disposed(bag);
    output.prependModel.drive([this](const QuoteList& bars) { prependBars(bars); }).disposed(bag);
    output.kLineIsEmpty.drive([this](bool present) { m_noDataView->setHidden(present); }).disposed(bag);
    vm.kLineLoading.asDriver()
        .drive([this](bool loading) {
            m_loadingView->setHidden(!loading);
            m_streams->loadingIsHidden.onNext(!loading);
        })
        .disposed(bag);
    vm.hudLoading.asObservable().skip(1).subscribe([this](bool loading) { hudLoadingChanged(loading); }).disposed(bag);
    BVProgressHUD::loadingBinder(vm.hudLoading.asObservable().skip(1)).disposed(bag);
}

// ---- binders --------------------------------------------------------------------------------------

void BVChartView::bindInstrument(const BVChartInstrument& instrument) {
    m_streams->priceDigitsBehavior.accept(instrument.priceDigits);
    m_streams->nameBehavior.accept(instrument.name);
    m_streams->quoteCodeBehavior.accept(instrument.quoteCode);
    m_streams->hasVolume.accept(instrument.hasVolume);
    if (!m_descriptorMadeFor) reloadChartDescriptor();
    m_streams->futureIdBehavior.accept(instrument.futureId);
}

void BVChartView::bindPanelData(const BVTradeDetailsPanelDataShowModel& panel) { m_streams->panelDataModelBehavior.accept(panel); }
void BVChartView::bindBuyPrice(const std::optional<QString>& text) { m_streams->buyPriceBehavior.accept(text); }
void BVChartView::bindSalePrice(const std::optional<QString>& text) { m_streams->salePriceBehavior.accept(text); }
void BVChartView::bindPeriodRefresh(const QString& futureId) { m_bindings->headerRefresh.onNext(futureId); }

rx::Observable<rx::Unit> BVChartView::charHeight() const { return m_bindings->charHeight.asObservable(); }

double BVChartView::chartAreaHeight() const {
    const BVChartSetup::State state{m_chartOptions, m_isTimeShare, m_mainHeight, m_pricePrecision};
    return scaledToWidth(kChartArea.switchBarHeight) + pixelCeil(scaledToWidth(kChartArea.indicatorBarHeight)) + BVChartSetup::chartHeight(state);
}

BVKLineIntroView* BVChartView::introView() const { return m_bindings->introView; }

// ---- the chart --------------------------------------------------------------------------------------

void BVChartView::reloadChartDescriptor() {
    m_descriptorMadeFor = descriptorKey();
    ++m_descriptorsMade;
    m_chartView->setDescriptor(BVChartSetup::makeChartDescriptor({m_chartOptions, m_isTimeShare, m_mainHeight, m_pricePrecision}));
}

// Everything the descriptor is made from that can change without a notice: the stored chart type
// (the trade settings' chart type screen tells no one) and the screen's width (a tablet turned),
// which the panes' heights scale with.
BVChartView::DescriptorKey BVChartView::descriptorKey() const {
    return {m_chartOptions.rawValue, m_isTimeShare, m_mainHeight, m_pricePrecision, kit::Theme::index(),
            BVUserDefaults::integer(BVUserDefaultsKey::mainChattypeKey), screenWidth()};
}

// A new load of bars, or the volume flag told again, remakes the chart only when what it is made
// for changed: the same descriptor made again costs an opening page several milliseconds. Until
// the host knows its instrument (its price digits and volume) there is nothing to make it for:
// bindInstrument makes the first.
void BVChartView::reloadChartDescriptorIfChanged() {
    if (m_descriptorMadeFor && m_descriptorMadeFor != descriptorKey()) reloadChartDescriptor();
}

void BVChartView::setChartOptions(ChartOption options) {
    m_chartOptions = options;
    reloadChartDescriptor();
    m_bindings->charHeight.onNext(rx::Unit{});
}

void BVChartView::toggleIndicator(const QString& name) {
    const ChartOption option = ChartOption::fromName(name);
    ChartOption options = m_chartOptions;
    if ((options & option) != option) options = options | option;
    else options.remove(option.rawValue);
    setChartOptions(options);
}

void BVChartView::applyTradeColors() {
    BVChartConfiguration configuration = m_chartView->configuration();
    configuration.style.upColor = BVTradeColorManager::shared().selfUpColor();
    configuration.style.downColor = BVTradeColorManager::shared().selfDownColor();
    m_chartView->setConfiguration(configuration);
}

void BVChartView::heightChanged(double value) {
    const double rounded = std::round(value * 100) / 100;
    const double height = chartMainHeight(rounded);
    if (std::abs(height - m_mainHeight) < 1.0 / ChartScreen::scale()) return;
    m_mainHeight = height;
    reloadChartDescriptor();
}

void BVChartView::layoutSubviews() { keepNewestBarInView(*m_chartView, m_laidOutChartWidth); }

void BVChartView::scrollChartToEnd() {
    // Without a width yet there is nothing to animate: the first layout puts the newest bar in view.
    if (m_chartView->width() > 0) m_chartView->scrollToEnd();
    else m_chartView->setContentOffset(m_chartView->endContentOffset());
}

void BVChartView::applyBars(const QuoteList& bars) {
    m_isTimeShare = BVKLinePeriods::isTimeShare();
    reloadChartDescriptorIfChanged();
    m_isBuyPrice = BVUserDefaults::integer(BVUserDefaultsKey::priceDisplayKey) == 0;
    m_chartView->replaceData(bars);
    m_streams->lineModelSubject.onNext(bars);
    scrollChartToEnd();
}

void BVChartView::prependBars(const QuoteList& bars) {
    m_chartView->prependData(bars);
    m_streams->prependModelSubject.onNext(bars);
}

void BVChartView::hudLoadingChanged(bool loading) {
    if (!loading) m_period = BVKLinePeriods::storedPeriod();
    m_preventPopView->setHidden(!loading);
}

void BVChartView::updateQuote(const BVMarketSocketModel& quote) {
    if (m_chartView->data().empty()) return;
    const auto merged = BVCandleFeed::mergeLiveQuote(m_chartView->data().back(), quote, m_period, m_isBuyPrice);
    if (!merged) return;
    if (merged->appended) m_chartView->append(merged->bar);
    else m_chartView->replaceLast(merged->bar);
    m_streams->quoteLineModelSubject.onNext({merged->bar, merged->appended});
}

void BVChartView::scrollToLatest() {
    QPointer<BVChartView> self(this);
    kit::Clock::scheduler()->scheduleAfter(std::chrono::milliseconds(200), [self] {
        if (self) self->scrollChartToEnd();
    });
}

void BVChartView::presentLandscapeChart() {
    if (!BVKLineIntroView::wasShown()) {
        BVUserDefaults::set(true, BVUserDefaultsKey::kLineIntroViewShow);
        if (m_bindings->introView) m_bindings->introView->dismissForGood();
    }
    kit::ViewController* owner = owningViewController(this);
    if (!owner) return;
    auto* screen = BVLandscapeChart::make(m_streams, m_chartView->data(), this, this);
    screen->setModalPresentationStyle(kit::ModalPresentationStyle::FullScreen);
    owner->present(screen, true);
}

#include "moc_BVChartView.cpp"
