/*
 * Builds the order form page and ties its blocks to the view model. setupUI() stacks the blocks in
 * one content view, followBlockHeights() reacts to blocks that grow or shrink, and bindViewModel()
 * feeds user input into transform() and sends the results back to the blocks. Block heights are
 * kept twice, in layout constraints and in m_heights, because contentHeight() sums the latter to
 * size the scroll area; both must change together. The blocks have to exist before anything
 * subscribes to them, which fixes the order of the calls in viewDidLoad(). Values that arrive
 * through weak pointers are dropped once their target is gone.
 */
#include "trade/orderform/BVTradeConfigViewController.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/alert/BVAlertView.h"
#include "base/progress/BVProgressHUD.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/routing/BVURLNavigator.h"
#include "kit/controller/NavigationController.h"
#include "kit/controller/TabBarController.h"
#include "kit/controller/Window.h"
#include "trade/order/BVOrderPlacedHandler.h"
#include "shared/order/BVTradeConfigModel.h"
#include "base/orderform/BVInsufficientFundsAlertView.h"
#include "base/orderform/BVTradeMarginLevelViewController.h"
#include "base/orderform/BVTradeProtectionView.h"
#include "trade/orderform/BVTradeConfigViewModel.h"
#include "trade/orderform/BVTradeSuccessViewController.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "foundation/formatting/TextHelpers.h"
#include "kit/text/Label.h"
#include "kit/anim/Animate.h"
#include "kit/control/Button.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/scroll/ScrollView.h"
#include "kit/scroll/ScrollViewDelegate.h"
#include "rx/Rx.h"
#include "socket/BVMarketSocketModel.h"
#include "sys/Localization.h"
#include "base/orderform/BVEntrustConditionView.h"
#include "base/orderform/BVSelectLevelView.h"
#include "trade/orderform/BVTradeConfigChartView.h"
#include "trade/orderform/BVTradeConfigTypeView.h"
#include "base/orderform/BVTradeConfigInfoView.h"
#include "trade/orderform/BVTradeConfigNavigationBar.h"
#include "trade/orderform/BVTradeConfigToggleView.h"
#include "trade/orderform/BVTradeConfigTopView.h"
#include "trade/orderform/BVTradeCouponViewController.h"
#include "base/orderform/BVTradeNumbersView.h"
#include "trade/orderform/BVTradeSelectCouponView.h"
#include "base/orderform/BVTradeStopLossView.h"
#include "base/orderform/BVTradeTakeProfitView.h"
#include "base/orderform/OrderFormStyle.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QApplication>
#include <QDebug>
#include <QPointer>

namespace {

// Design lengths of the order form, scaled to the screen width where used.
struct TradeConfigStyle {
    // The confirm buttons under the form
    double buttonBarHeight = 63;     // kept free under the scroll view, above the safe area
    double buttonInset = 22;         // from the page's sides
    // With the button's height this must fit inside buttonBarHeight: 8 + 45 = 53 of the 63
    // reserved, so 10 stay free between the button and the scroll view.
    double buttonBottom = 8;         // above the safe area
    double buttonHeight = 45;
    double buttonFontSize = Design::bodyFont;
    // The blocks of fixed height, top to bottom
    double topHeight = 56;
    double toggleHeight = 38;
    double typeHeight = 46;
    double numbersHeight = 130;
    double levelHeight = 50;
    double lineHeight = 4;
    // The blocks whose heights change
    double chartHeight = 330;
    double closedTipHeight = 32;
    // Counted only for a pending order; for a market order the block is squeezed to 0.
    double conditionHeight = 84;
    double couponHeight = 50;
    double protectionHeight = 50;    // take profit and stop loss, closed; taller ones scroll into view
    // The summary's lines
    double infoTitleFontSize = Design::captionFont;
    double infoPadding = 12;         // above, between and under its two lines
    // At a scale of 1 and a width of 390, a title may use 390 / 3 - 28 = 102 before it wraps.
    double infoColumnPadding = 28;   // taken from a third of the width for a column title
    // The bar's title shows the code once the form has scrolled this far.
    double pageThreshold = 52;
};
constexpr TradeConfigStyle kTradeConfig{};

// Unscaled: the confirm buttons' corner radius; the coupon block's height on a demo account, where it hides.
constexpr double kButtonCornerRadius = 12;
constexpr double kHiddenCouponHeight = 0.01;

// The background colour is left out here because it depends on the order side; showSide() sets it.
// The button has no parent yet, so the caller must add it to a view.
kit::Button* makeConfirmButton(const QString& title) {
    auto* button = new kit::Button(title);
    button->setCornerRadius(kButtonCornerRadius);
    button->setClipsToBounds(true);
    button->titleLabel()->setFont(appFont(scaledToWidth(kTradeConfig.buttonFontSize), kit::FontWeight::Medium));
    button->setTitleColor(GlobalPicker::textOnAccent());
    return button;
}

} // namespace

// Passes scroll events on to the page. The pointer back is raw and unchecked, so it has to be set
// before this object becomes a delegate, and the scroll view must let go of it before the page is
// destroyed.
struct BVTradeConfigViewController::ScrollWatch : kit::ScrollViewDelegate {
    BVTradeConfigViewController* screen = nullptr;
    void scrollViewDidScroll(kit::ScrollView*) override { screen->scrollViewDidScroll(); }
};

// Constructor and destructor are defined below ScrollWatch because the page owns it through a
// unique_ptr, and destroying that needs the complete type.
BVTradeConfigViewController::BVTradeConfigViewController() = default;

// The watcher dies with the page's members, so the scroll view is detached first; otherwise a late
// scroll event could reach a destroyed delegate. The check covers a page whose view was never
// loaded.
BVTradeConfigViewController::~BVTradeConfigViewController() {
    if (m_scroll) m_scroll->setDelegate(nullptr);
    qDebug().noquote() << "BVTradeConfigViewController 已经被释放";
}

void BVTradeConfigViewController::viewDidLoad() {
    BVBaseViewController::viewDidLoad();
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundElevatedAlt());
    m_navBar = new BVTradeConfigNavigationBar;
    view()->addSubview(m_navBar);
    m_navBar->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().trailing().top().equalToSuperview();
        // The scroll view in setupUI() starts at this same height, so the two meet without a gap;
        // change both together.
        make.height().equalTo(navigationBarTotalHeight());
    });
    // The order matters: followBlockHeights() subscribes to blocks made by setupUI() and may mark
    // the chart button as selected, and bindViewModel() reads that mark in its last step.
    setupUI();
    followBlockHeights();
    bindViewModel();
}

// No field takes the keyboard until the user taps it.
void BVTradeConfigViewController::viewDidAppear(bool animated) {
    BVBaseViewController::viewDidAppear(animated);
    QWidget* focused = QApplication::focusWidget();
    // isAncestorOf() limits this to widgets inside the page, so focus held elsewhere is left
    // alone. focusWidget() is null when nothing has focus.
    if (focused && view()->isAncestorOf(focused)) focused->clearFocus();
}

// Creates every view of the page and fixes their order. It must run once, before any of the show
// functions, since they use the views and constraint handles stored here.
void BVTradeConfigViewController::setupUI() {
    m_scroll = new kit::ScrollView;
    m_scroll->setShowsHorizontalScrollIndicator(false);
    kit::themeBackgroundColor(m_scroll, GlobalPicker::themeBackgroundElevatedAlt());
    m_scrollWatch = std::make_unique<ScrollWatch>();
    // Set before setDelegate(), because scrollViewDidScroll() uses this pointer without a null
    // check.
    m_scrollWatch->screen = this;
    m_scroll->setDelegate(m_scrollWatch.get());
    view()->addSubview(m_scroll);
    m_scroll->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().trailing().equalToSuperview();
        make.top().equalToSuperview().offset(navigationBarTotalHeight());
        // Ends the scroll area above the confirm buttons, which are siblings of the scroll view
        // and so stay in place while the form moves.
        make.bottom().equalToSuperview().offset(-(bottomSafeAreaInset() + scaledToWidth(kTradeConfig.buttonBarHeight)));
    });
    // The title stays empty until showSide() learns whether the order buys or sells. The pending
    // order button has one fixed title for both sides.
    m_configButton = makeConfirmButton(QString());
    m_entrustButton = makeConfirmButton(sys::localized(QStringLiteral("设定挂单")));
    m_entrustButton->setHidden(true);
    // Both buttons get identical constraints and lie on top of each other. showBuyType() keeps
    // exactly one of them visible.
    for (kit::Button* button : {m_configButton, m_entrustButton}) {
        view()->addSubview(button);
        button->makeConstraints([](kit::ConstraintMaker& make) {
            make.leading().equalToSuperview().offset(scaledToWidth(kTradeConfig.buttonInset));
            make.trailing().equalToSuperview().offset(-scaledToWidth(kTradeConfig.buttonInset));
            make.bottom().equalToSuperview().offset(-(bottomSafeAreaInset() + scaledToWidth(kTradeConfig.buttonBottom)));
            make.height().equalTo(scaledToWidth(kTradeConfig.buttonHeight));
        });
        // Both buttons send the same signal, without saying which was tapped; the order type
        // reaches the view model separately, through the type view's buyType input.
        button->addAction(kit::ControlEvent::TouchUpInside, [this] { confirmPublish.onNext(rx::Unit{}); });
    }

    // The blocks stack in one content view that is as tall as they are.
    m_content = new kit::View;
    // The content view gets no constraints of its own. viewDidLayoutSubviews() sets its frame, so
    // a height change shows in the scroll area only after that method has run.
    m_scroll->addSubview(m_content);
    m_topView = new BVTradeConfigTopView;
    m_chartView = new BVTradeConfigChartView;
    m_toggleView = new BVTradeConfigToggleView(m_orderType);
    m_typeView = new BVTradeConfigTypeView;
    m_closedTip = new BVTradeConfigMarketClosedTipView;
    m_closedTip->setHidden(true);
    m_conditionView = new BVEntrustConditionView;
    m_numbersView = new BVTradeNumbersView;
    m_levelView = new BVSelectLevelView;
    m_couponView = new BVTradeSelectCouponView;
    // A tap opens nothing by itself. It goes into transform(), and the coupon sheet appears when
    // pushCouponSelect answers with the list to offer.
    m_couponView->addAction(kit::ControlEvent::TouchUpInside, [this] { m_couponTaps.onNext(rx::Unit{}); });
    m_infoView = new BVTradeConfigInfoView;
    m_lineView = new kit::View;
    kit::themeBackgroundColor(m_lineView, GlobalPicker::themeBackgroundPage());
    m_takeProfitView = new BVTradeTakeProfitView;
    m_stopLossView = new BVTradeStopLossView;

    // The summary is as tall as its tallest column title plus the amount line.
    const QFont titleFont = appFont(scaledToWidth(kTradeConfig.infoTitleFontSize), kit::FontWeight::Medium);
    // The titles are measured in the current language because a translation may wrap to more
    // lines; the tallest one decides, so that all three columns fit.
    double titleHeight = 0;
    for (const char* key : {"需付保证金", "抵扣金额", "合计金额"})
        titleHeight = std::max(titleHeight, wrappedTextHeight(sys::localized(QString::fromUtf8(key)), titleFont, screenWidth() / 3 - scaledToWidth(kTradeConfig.infoColumnPadding)));
    // Three paddings plus the two text heights. At a scale of 1, a title of 28 and an amount line
    // of 14 give 12 + 28 + 12 + 14 + 12 = 78.
    m_infoHeight = scaledToWidth(kTradeConfig.infoPadding) + titleHeight + scaledToWidth(kTradeConfig.infoPadding)
                   + textHeight(QStringLiteral("$0.00"), titleFont, screenWidth()) + scaledToWidth(kTradeConfig.infoPadding);

    // The values follow the field order of m_heights. The chart, the closed market notice and the
    // price condition start collapsed at 0, while the coupon and the two protection blocks start
    // at their closed heights.
    m_heights = {0, 0, 0, scaledToWidth(kTradeConfig.couponHeight), scaledToWidth(kTradeConfig.protectionHeight), scaledToWidth(kTradeConfig.protectionHeight)};
    // One row of the layout table. A block whose height can change needs both handle and stored:
    // the first receives its height constraint for later updates, the second is the m_heights
    // field that contentHeight() adds up.
    struct Block {
        kit::View* view;
        double fixed;             // design height, or -1 for a block with a handle
        kit::Constraint* handle;
        double* stored;
    };
    // Array order is the order on screen, top to bottom. A block added or removed here needs the
    // same change in contentHeight(), or the content frame no longer matches the stacked blocks.
    // The -2 of the summary selects the measured m_infoHeight instead of a scaled design height.
    const Block blocks[] = {
        {m_topView, kTradeConfig.topHeight, nullptr, nullptr},
        {m_chartView, -1, &m_chartConstraint, &m_heights.chart},
        {m_toggleView, kTradeConfig.toggleHeight, nullptr, nullptr},
        {m_typeView, kTradeConfig.typeHeight, nullptr, nullptr},
        {m_closedTip, -1, &m_closeMarkerTipConstraint, &m_heights.closeMarkerTip},
        {m_conditionView, -1, &m_conditionConstraint, &m_heights.condition},
        {m_numbersView, kTradeConfig.numbersHeight, nullptr, nullptr},
        {m_levelView, kTradeConfig.levelHeight, nullptr, nullptr},
        {m_couponView, -1, &m_couponHeight, &m_heights.coupon},
        {m_infoView, -2, nullptr, nullptr},
        {m_lineView, kTradeConfig.lineHeight, nullptr, nullptr},
        {m_takeProfitView, -1, &m_takeProfitConstraint, &m_heights.takeProfit},
        {m_stopLossView, -1, &m_stopLessConstraint, &m_heights.stopLoss},
    };
    // Null for the first block only, which hangs from the top of the content view; the others hang
    // from the bottom edge of the block before them.
    kit::View* above = nullptr;
    for (const Block& block : blocks) {
        // The block joins the content view before its constraints are made, since those refer to
        // the superview and to a sibling there.
        m_content->addSubview(block.view);
        block.view->makeConstraints([&](kit::ConstraintMaker& make) {
            make.leading().trailing().equalToSuperview();
            if (above) make.top().equalTo(above->anchors().bottom());
            else make.top().equalToSuperview();
            // The constraint starts from the stored value and is kept through the handle, so later
            // code can change the height without rebuilding the constraints.
            if (block.handle) *block.handle = make.height().equalTo(*block.stored).constraint();
            else make.height().equalTo(block.fixed == -2 ? m_infoHeight : scaledToWidth(block.fixed));
        });
        above = block.view;
    }
}

// Listens for height changes that come from the blocks themselves. Changes that depend on view
// model results are handled by the show functions bound in bindViewModel().
void BVTradeConfigViewController::followBlockHeights() {
    rx::DisposeBag& bag = objectDisposeBag(this);
    // skip(1) drops the first height the subject emits, so the closed height from setupUI() stands
    // until a later one arrives. The stop loss block below is treated the same way.
    bag.insert(m_takeProfitView->takeProfitSubject().asObservable().skip(1).subscribe(
        [this](double h) { setBlockHeight(m_takeProfitConstraint, m_heights.takeProfit, h); }));
    bag.insert(m_stopLossView->stopLessSubject().asObservable().skip(1).subscribe(
        [this](double h) { setBlockHeight(m_stopLessConstraint, m_heights.stopLoss, h); }));
    // This subscription only opens or closes the chart's space. The same trigger is also an input
    // of transform().
    bag.insert(m_topView->chartTrigger.asObservable().subscribe([this](bool open) { showChart(open, true); }));
    // A tablet opens the chart at once, without animation.
    if (isIPad()) {
        // Nothing is sent through chartTrigger yet because the view model is not bound. The
        // selected state set here is what makes bindViewModel() send it at the end, when
        // transform() already listens.
        m_topView->lineButton()->setSelected(true);
        showChart(true, false);
    }
}

// Applies a new height to a take profit or stop loss block. constraint and stored must belong to
// the same block; both are references to members, so the change lasts after the call.
void BVTradeConfigViewController::setBlockHeight(kit::Constraint& constraint, double& stored, double height) {
    // Stored before anything else, because viewDidLayoutSubviews() and the scroll target below
    // both read it through contentHeight().
    stored = height;
    // Takes the complete new height, not the difference from the old one.
    constraint.updateOffset(height);
    kit::animate(0.3, [this] { view()->layoutIfNeeded(); });
    viewDidLayoutSubviews();
    // These blocks are the last two of the form, so an opened one is brought into view by
    // scrolling to the end. A block at its closed height leaves the scroll position alone.
    if (height > scaledToWidth(kTradeConfig.protectionHeight)) {
        // The largest useful offset: content of 900 in a scroll view of 600 gives 300. Content
        // shorter than the scroll view would give a negative number, which is held at 0.
        const double bottom = std::max(0.0, contentHeight() - m_scroll->bounds().height());
        m_scroll->setContentOffset({0, bottom}, true);
    }
}

// Gives the chart its full height or none. The constraint and the stored height change in either
// case; animated only decides whether the new layout is run inside an animation here or left to
// the next layout pass.
void BVTradeConfigViewController::showChart(bool open, bool animated) {
    m_heights.chart = open ? scaledToWidth(kTradeConfig.chartHeight) : 0;
    m_chartConstraint.updateOffset(m_heights.chart);
    if (animated) kit::animate(0.3, [this] { view()->layoutIfNeeded(); });
    viewDidLayoutSubviews();
}

// Adds the same blocks in the same order as the table in setupUI(). At a scale of 1, a real
// account with a market order, open market and everything closed comes to 474 plus m_infoHeight;
// an open chart adds 330 and a pending order 84.
double BVTradeConfigViewController::contentHeight() const {
    return scaledToWidth(kTradeConfig.topHeight) + m_heights.chart + scaledToWidth(kTradeConfig.toggleHeight) + scaledToWidth(kTradeConfig.typeHeight) + m_heights.closeMarkerTip
           + m_heights.condition + scaledToWidth(kTradeConfig.numbersHeight) + scaledToWidth(kTradeConfig.levelHeight) + m_heights.coupon + m_infoHeight
           + scaledToWidth(kTradeConfig.lineHeight) + m_heights.takeProfit + m_heights.stopLoss;
}

// Besides the layout pass, every function here that changes a block height calls this directly, so
// the scroll range is right at once.
void BVTradeConfigViewController::viewDidLayoutSubviews() {
    // A layout pass may come before setupUI() has made the scroll view.
    if (!m_scroll) return;
    // The scroll view spans the page, whose width is already settled here (the scroll view's own
    // frame may still be the one from before a rotation).
    const double width = view()->bounds().width();
    m_content->setFrame({0, 0, width, contentHeight()});
    m_scroll->setContentSize({width, contentHeight()});
}

// Keeps the form from being pulled below its top and switches the bar's title between its two
// pages.
void BVTradeConfigViewController::scrollViewDidScroll() {
    // The comparison with (0, 0) ends the recursion if resetting the offset reports another
    // scroll: the second call finds the offset already at the origin.
    if (m_scroll->contentOffset().y() <= 0 && m_scroll->contentOffset() != QPointF(0, 0)) m_scroll->setContentOffset({0, 0});
    // The change comes strictly past the threshold: at a scale of 1, an offset of 52 still gives
    // page 0 and 53 gives page 1.
    const int page = m_scroll->contentOffset().y() > scaledToWidth(kTradeConfig.pageThreshold) ? 1 : 0;
    navCodeIndex.accept(page);
    m_navBar->setPageIndex(page);
}

// Side 1 is a buy and any other value a sell. The colours come from the user's trade colour
// settings, so they must not be fixed to one colour per side here.
void BVTradeConfigViewController::showSide(int side) {
    const bool buy = side == 1;
    const auto& colours = BVTradeColorManager::shared();
    m_configButton->setTitle(sys::localized(buy ? QStringLiteral("买入") : QStringLiteral("卖出")));
    // Both buttons are coloured, including the hidden one, so a later switch of order type needs
    // no recolouring.
    for (kit::Button* button : {m_configButton, m_entrustButton})
        button->setBackgroundColor(buy ? colours.selfUpColor() : colours.selfDownColor(), kit::StateNormal);
    m_topView->setOrderType(side);
}

// Type 1 is a market order; any other value counts as pending, which shows the second button and
// the price condition block.
void BVTradeConfigViewController::showBuyType(int type) {
    m_configButton->setHidden(type != 1);
    m_entrustButton->setHidden(type == 1);
    // The block is not hidden, only reduced to no height, so the blocks below it move up.
    m_heights.condition = type == 1 ? 0 : scaledToWidth(kTradeConfig.conditionHeight);
    m_conditionConstraint.updateOffset(m_heights.condition);
    viewDidLayoutSubviews();
}

// Visibility and height are set together: hiding alone would leave the notice's height in the
// layout and in contentHeight().
void BVTradeConfigViewController::showMarketClosed(bool closed) {
    m_closedTip->setHidden(!closed);
    m_heights.closeMarkerTip = closed ? scaledToWidth(kTradeConfig.closedTipHeight) : 0;
    m_closeMarkerTipConstraint.updateOffset(m_heights.closeMarkerTip);
    viewDidLayoutSubviews();
}

// A demo account has no coupon row. Its height shrinks to a nearly invisible remainder, used
// unscaled, in both the constraint and the total.
void BVTradeConfigViewController::showDemoAccount(bool demo) {
    m_couponView->setHidden(demo);
    m_heights.coupon = demo ? kHiddenCouponHeight : scaledToWidth(kTradeConfig.couponHeight);
    m_couponHeight.updateOffset(m_heights.coupon);
    viewDidLayoutSubviews();
}

// Connects the page in both directions: the inputs handed to transform() come from the blocks, and
// the outputs are sent back to them. The subscriptions go into the page's dispose bag.
void BVTradeConfigViewController::bindViewModel() {
    using VM = BVTradeConfigViewModel;
    VM& vm = viewModel();
    rx::DisposeBag& bag = objectDisposeBag(this);
    // The inputs are matched by position. getData, m_couponTaps and confirmPublish all carry a
    // plain Unit, so swapping them could pass the compiler unnoticed. The future's id and the lot
    // size are read once, here, and must be set before the view loads. Empty leverage texts and
    // unset order types are filtered out before they reach the view model.
    const auto out = vm.transform({
        rx::just(m_futureId),
        QString(),
        rx::just(m_lotSize),
        getData.asObservable(),
        m_toggleView->orderType.asObservable(),
        m_numbersView->finalNumberValue.asObservable(),
        m_conditionView->entrustPriceInput.asObservable(),
        m_levelView->selectMultis.asObservable().filter([](const QString& m) { return !m.isEmpty(); }),
        m_typeView->buyType.asObservable().compactMap([](const std::optional<int>& t) { return t; }),
        m_couponTaps.asObservable(),
        couponSelectModel.asObservable(),
        m_takeProfitView->stopProfitIsOn().asObservable(),
        m_takeProfitView->takeProfitOnSubject().asObservable(),
        m_takeProfitView->stopProfitPrice().asObservable(),
        m_stopLossView->stopLossIsOn().asObservable(),
        m_stopLossView->stopLessOnSubject().asObservable(),
        m_stopLossView->stopLossPrice().asObservable(),
        confirmPublish.asObservable(),
        m_topView->chartTrigger.asObservable(),
        m_chartView->loadMoreData.asObservable(),
    });
    // Asks for the first load, after transform() has been given the stream that carries the
    // request.
    getData.onNext(rx::Unit{});

    QPointer<BVTradeConfigViewController> weak(this);
    // Wraps a handler so that it runs only while the page exists and receives the page as a
    // reference. Handlers therefore need no capture of this and no null check of their own.
    const auto onPage = [weak](auto apply) {
        return [weak, apply](const auto& value) {
            if (weak) apply(*weak, value);
        };
    };
    using Page = BVTradeConfigViewController;
    bag.insert(out.currentRealTimePrice.drive(onPage([](Page& p, const QString& price) { p.m_topView->setPrice(price); })));
    bag.insert(out.riseOrFall.drive(onPage([](Page& p, BVMarketTrend trend) {
        p.m_topView->setRiseOrFall(trend);
        p.m_navBar->setPriceTrend(trend);
    })));
    // One side value updates the buttons, the top view, the toggle, the price condition and both
    // protection blocks, so they cannot show different sides. The chart has its own subscription
    // to the same output further down.
    bag.insert(out.orderType.drive(onPage([](Page& p, int side) {
        p.showSide(side);
        p.m_toggleView->updateSelectedFlags(side);
        p.m_conditionView->setOrderType(side);
        for (BVTradeProtectionView* block : p.protectionBlocks()) block->orderType.accept(side);
    })));
    // The result goes to psuhType, a different member from the buyType that feeds transform().
    bag.insert(out.buyType.drive(onPage([](Page& p, int type) {
        p.m_typeView->psuhType.accept(type);
        p.showBuyType(type);
    })));
    // The type view and the notice under it take the same flag, so they change together.
    bag.insert(out.isClosed.drive(onPage([](Page& p, bool closed) {
        p.m_typeView->isClosed.accept(closed);
        p.showMarketClosed(closed);
    })));
    bag.insert(out.name.drive(onPage([](Page& p, const QString& name) { p.m_navBar->setTitle(name); })));
    bag.insert(out.feature.drive(onPage([](Page& p, const QString& text) { p.m_navBar->setCodeText(text); })));
    bag.insert(out.navPrice.drive(onPage([](Page& p, const QString& text) { p.m_navBar->setPriceText(text); })));
    bag.insert(out.outputLotSize.drive(onPage([](Page& p, const QString& lots) { p.m_numbersView->lotValue(lots); })));
    bag.insert(out.lotSizeUnit.drive(onPage([](Page& p, const QString& unit) { p.m_numbersView->unitText(unit); })));
    bag.insert(out.unitNum.drive(onPage([](Page& p, const QString& text) { p.m_numbersView->unitNumText(text); })));
    bag.insert(out.minAndMaxNums.drive(onPage([](Page& p, const std::pair<QString, QString>& range) {
        p.m_numbersView->minAndMax(range.first, range.second);
    })));
    bag.insert(out.buyNums.drive(onPage([](Page& p, const QStringList& presets) { p.m_numbersView->quickPickList(presets); })));
    bag.insert(out.multis.drive(onPage([](Page& p, const QStringList& multis) { p.m_levelView->updateMultis(multis); })));
    bag.insert(out.defaultMulti.drive(onPage([](Page& p, const QString& multi) { p.m_levelView->updateSelectMultis(multi); })));
    bag.insert(out.cashDeposit.drive(onPage([](Page& p, double cash) { p.m_levelView->updateCashDeposit(cash); })));
    bag.insert(out.payDeposit.drive(onPage([](Page& p, const QString& pay) { p.m_infoView->cashDepositText(pay); })));
    bag.insert(out.infoCouponValue.drive(onPage([](Page& p, const QString& value) { p.m_infoView->serviceChargeText(value); })));
    bag.insert(out.totalAmount.drive(onPage([](Page& p, const QString& total) { p.m_infoView->totalText(total); })));
    bag.insert(out.currentOrderPrice.drive(onPage([](Page& p, const QString& price) {
        for (BVTradeProtectionView* block : p.protectionBlocks()) block->currentOrderPrice.accept(price);
    })));
    bag.insert(out.detailModel.drive(onPage([](Page& p, const BVTradeInfoModel& info) {
        for (BVTradeProtectionView* block : p.protectionBlocks()) block->detailModel.accept(info);
    })));
    bag.insert(out.lotSize.drive(onPage([](Page& p, const QString& lots) {
        for (BVTradeProtectionView* block : p.protectionBlocks()) block->lotSize.accept(lots);
    })));
    bag.insert(out.defaultStopProfitPrice.drive(onPage([](Page& p, const QString& price) { p.m_takeProfitView->defaultStopProfitPrice().accept(price); })));
    bag.insert(out.defaultStopLossPrice.drive(onPage([](Page& p, const QString& price) { p.m_stopLossView->defaultStoplossPrice().accept(price); })));
    bag.insert(out.defaultEntrustValue.drive(onPage([](Page& p, const QString& price) { p.m_conditionView->setPrice(price); })));
    bag.insert(out.minEntrustPrice.drive(onPage([](Page& p, const QString& price) { p.m_conditionView->setMinPrice(price); })));
    bag.insert(out.maxEntrustPrice.drive(onPage([](Page& p, const QString& price) { p.m_conditionView->setMaxPrice(price); })));
    bag.insert(out.unitPrice.drive(onPage([](Page& p, const QString& step) { p.m_conditionView->setStepValue(step); })));
    bag.insert(out.priceDigits.drive(onPage([](Page& p, int digits) { p.m_conditionView->setPriceDigits(digits); })));
    bag.insert(out.couponValue.drive(onPage([](Page& p, const QString& value) { p.m_couponView->couponValue(value); })));
    bag.insert(out.couponCount.drive(onPage([](Page& p, int count) { p.m_couponView->couponCount(count); })));
    bag.insert(out.couponEnable.drive(onPage([](Page& p, bool on) { p.m_couponView->couponEnable(on); })));
    // The flag arrives as text: exactly "1" means a demo account, and any other text, including an
    // empty one, shows the coupon row.
    bag.insert(out.demoAccount.drive(onPage([](Page& p, const QString& demoMode) { p.showDemoAccount(demoMode == QLatin1String("1")); })));

    // The chart may go before the view model's loads end (the page's view goes first).
    QPointer<BVTradeConfigChartView> chart(m_chartView);
    // The same guard as onPage, but tied to the chart's own lifetime, since a living page does not
    // prove that its chart still exists.
    const auto onChart = [chart](auto apply) {
        return [chart, apply](const auto& value) {
            if (chart) apply(*chart, value);
        };
    };
    using Chart = BVTradeConfigChartView;
    // An empty list still goes to the chart, then turns on its no data state; a later list with
    // bars turns that off again.
    bag.insert(out.lineModel.drive(onChart([](Chart& c, const QuoteList& bars) {
        c.lineModel(bars);
        c.showNoData(bars.empty());
    })));
    bag.insert(out.prependModel.drive(onChart([](Chart& c, const QuoteList& bars) { c.prependModel(bars); })));
    bag.insert(out.socketModel.drive(onChart([](Chart& c, const BVMarketSocketModel& quote) { c.socketModel(quote); })));
    bag.insert(out.orderType.drive(onChart([](Chart& c, int side) { c.orderType(side); })));
    bag.insert(vm.kLineLoading.asDriver().drive(onChart([](Chart& c, bool loading) { c.showLoading(loading); })));

    bag.insert(out.toast.subscribe([](const QString& text) { BVProgressHUD::show(1, text); }));
    bag.insert(out.orderSuccessSubject.subscribe([](const BVTradeConfigModel& order) { BVOrderPlacedHandler::handle(order); }));
    bag.insert(out.pushOrderDetail.subscribe(onPage([](Page& p, const BVTradeConfigModel& order) { p.showOrderPlaced(order); })));
    bag.insert(out.pushDeposit.subscribe(onPage([](Page& p, const QString& demoMode) { showInsufficientFunds(demoMode, &p); })));
    // Opens the coupon sheet with the offered list and the current choice. The user's pick returns
    // through couponSelectModel, itself an input of transform(), so the amounts are updated by the
    // view model and not here. The choice is optional, and an empty one takes the same path.
    bag.insert(out.pushCouponSelect.subscribe(onPage([](Page& p, const std::pair<QList<BVDepositCouponsItemModel>, std::optional<BVDepositCouponsItemModel>>& offer) {
        auto* sheet = new BVTradeCouponViewController;
        sheet->list = offer.first;
        sheet->selectedModel = offer.second;
        // The sheet keeps this callback, so it holds a weak pointer to the page instead of the
        // reference, which is valid only during this call.
        QPointer<BVTradeConfigViewController> page(&p);
        sheet->selectOnModel = [page](const std::optional<BVDepositCouponsItemModel>& coupon) {
            if (page) page->couponSelectModel.accept(coupon);
        };
        presentPanModal(&p, sheet);
    })));
    bag.insert(out.pushMarginVC.subscribe(onPage([](Page& p, const BVTradeMarginWarning& warning) {
        BVTradeMarginLevelViewController::present(&p, warning);
    })));
    bindLoadingAndErrorViews();
    // A tablet opens with the chart shown: its bars load at once.
    if (m_topView->lineButton()->isSelected()) m_topView->chartTrigger.onNext(true);
}

// Lists both blocks by their shared base type, so that values common to take profit and stop loss
// are sent to both in one loop.
QList<BVTradeProtectionView*> BVTradeConfigViewController::protectionBlocks() const {
    return {m_takeProfitView, m_stopLossView};
}

// Shows the result sheet for a placed order. Its two callbacks decide where the user goes next:
// resumeBlock leaves the form by one step, seeBlock switches tabs and returns to the root of the
// stack.
void BVTradeConfigViewController::showOrderPlaced(const BVTradeConfigModel& order) {
    auto* sheet = new BVTradeSuccessViewController;
    sheet->model = order;
    QPointer<BVTradeConfigViewController> weak(this);
    // The page may be gone, or no longer in a navigation stack, by the time the sheet calls back;
    // either case makes this do nothing.
    sheet->resumeBlock = [weak] {
        if (weak && weak->navigationController()) weak->navigationController()->popViewController(true);
    };
    sheet->seeBlock = [weak] {
        if (!weak) return;
        kit::Window* window = kit::Window::keyWindow();
        // Tab indexes count from zero, so 2 is the third tab. Without a key window, or with
        // another kind of root controller, the switch is skipped but the form's stack is still
        // popped below.
        if (auto* tabs = window ? qobject_cast<kit::TabBarController*>(window->rootViewController()) : nullptr) tabs->setSelectedIndex(2);
        if (weak->navigationController()) weak->navigationController()->popToRootViewController(true);
    };
    presentPanModal(this, sheet);
}

#include "moc_BVTradeConfigViewController.cpp"
