/*
 * Runs the screen that changes a pending order: a scrolling summary and form with a fixed save
 * button under them. The position, trade and margin models must be set before the view loads,
 * since viewDidLoad builds the views and then binds them only if all three are there. Binding
 * hands the form's inputs to the view model as streams and writes its results back into the views.
 * A saved change calls the callback and pops the screen; an order filled meanwhile shows a notice
 * that leads to leaveAfterFill. The two protection block heights in Private are shared state that
 * drives the whole layout.
 */
#include "positions/pending/BVEntrustOrderEditViewController.h"
#include "positions/pending/BVEntrustOrderEditViewModel.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/progress/BVProgressHUD.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/display/ScreenMetrics.h"
#include "base/model/SubscribeFor.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/formatting/NumberText.h"
#include "kit/anim/Clock.h"
#include "kit/text/Label.h"
#include "kit/anim/Animate.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/scroll/ScrollView.h"
#include "kit/scroll/ScrollViewDelegate.h"
#include "kit/theme/Theme.h"
#include "positions/detail/BVEntrustEditNavigationBar.h"
#include "positions/pending/BVEntrustOrderEditSynopsisView.h"
#include "positions/sheets/BVOrderNoticeViewController.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "base/orderform/BVEntrustConditionView.h"
#include "base/orderform/BVInsufficientFundsAlertView.h"
#include "base/orderform/BVSelectLevelView.h"
#include "base/orderform/BVTradeConfigInfoView.h"
#include "base/orderform/BVTradeMarginLevelViewController.h"
#include "base/orderform/BVTradeNumbersView.h"
#include "base/orderform/BVTradeStopLossView.h"
#include "base/orderform/BVTradeTakeProfitView.h"
#include "base/model/ActivityIndicator.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>
#include <QUrl>

namespace {

// Design lengths of the pending order's change screen, scaled to the screen width where used.
struct EntrustOrderEditStyle {
    double synopsisHeight = 136;    // the order's summary above the form
    double shadeHeight = 60;        // the page colour behind the form's rounded top
    double conditionHeight = 84;
    double numbersHeight = 130;
    double levelHeight = 50;
    double configInfoHeight = 80;
    double lineHeight = 4;
    double protectionHeight = 50;   // a take-profit or stop-loss block while closed
    double protectionOpenHeight = 190; // the least height of a block that shows its default price
    // Leaves room for the save button: 8 under it, 45 for its height and 10 of space above it.
    double scrollBottomGap = 63;    // the scrolling part's end above the safe area
    double buttonInset = 22;        // the save button from the screen's sides
    double buttonHeight = 45;
    double buttonBottom = 8;        // above the safe area
    double buttonFont = Design::bodyFont;
};
constexpr EntrustOrderEditStyle kEntrustOrderEdit{};

// Unscaled: the corner radii of the form and its condition block, and of the save button.
constexpr double kEditFormRadius = 16;
constexpr double kEditSaveButtonRadius = 12;

} // namespace

// Holds the screen's state and is itself the scroll view's delegate, so the scroll view must let
// go of it before it is destroyed. The view pointers stay null until setupUI runs.
struct BVEntrustOrderEditViewController::Private : kit::ScrollViewDelegate {
    BVPositionsServices services;
    std::unique_ptr<BVEntrustOrderEditViewModel> viewModel;
    BVEntrustEditNavigationBar* navBar = nullptr;
    QPointer<kit::ScrollView> bgScrollView;  // gone first when the window takes its views down
    BVEntrustOrderEditSynopsisView* synopsisView = nullptr;
    kit::View* shadeView = nullptr;
    kit::View* bgView = nullptr;
    BVEntrustConditionView* conditionView = nullptr;
    BVTradeNumbersView* numbersView = nullptr;
    BVSelectLevelView* selectLevelView = nullptr;
    BVTradeConfigInfoView* configInfoView = nullptr;
    kit::View* lineView = nullptr;
    BVTradeTakeProfitView* takeProfitView = nullptr;
    BVTradeStopLossView* stopLossView = nullptr;
    kit::Button* configButton = nullptr;
    // Current heights of the two blocks, already scaled, unlike the design constants. They start
    // closed and change through setBlockHeight or when a default price arrives; a change shows
    // only after another layout pass.
    double takeProfitHeight = 0;
    double stopLossHeight = 0;
    rx::PublishSubject<rx::Unit> save;

    // Stops the content from being pulled below its top: an offset of (0, -12) is put back to (0,
    // 0), while (0, 40) is left alone. The second test ends the cycle if setting the offset
    // reports a scroll again.
    void scrollViewDidScroll(kit::ScrollView* scroll) override {
        if (scroll->contentOffset().y() <= 0 && scroll->contentOffset() != QPointF(0, 0)) scroll->setContentOffset({0, 0});
    }
    // Must add up the same parts that viewDidLayoutSubviews stacks, or the form's background and
    // the scroll range would no longer match them. At scale 1 the fixed parts make 84 + 130 + 50 +
    // 80 + 4 = 348; two closed blocks bring it to 448.
    double formHeight() const {
        return scaledToWidth(kEntrustOrderEdit.conditionHeight) + scaledToWidth(kEntrustOrderEdit.numbersHeight) + scaledToWidth(kEntrustOrderEdit.levelHeight) + scaledToWidth(kEntrustOrderEdit.configInfoHeight)
               + scaledToWidth(kEntrustOrderEdit.lineHeight) + takeProfitHeight + stopLossHeight;
    }
};

BVEntrustOrderEditViewController::BVEntrustOrderEditViewController(QObject* parent)
    : BVEntrustOrderEditViewController(BVPositionsServices::live(), parent) {}

// Needs no models yet: they are read only when the view loads. Both block heights are set here so
// that the first layout already has the closed size.
BVEntrustOrderEditViewController::BVEntrustOrderEditViewController(const BVPositionsServices& services, QObject* parent)
    : BaseViewController(parent), d(std::make_unique<Private>()) {
    d->services = services;
    d->viewModel = std::make_unique<BVEntrustOrderEditViewModel>(services);
    d->takeProfitHeight = scaledToWidth(kEntrustOrderEdit.protectionHeight);
    d->stopLossHeight = scaledToWidth(kEntrustOrderEdit.protectionHeight);
}

BVEntrustOrderEditViewController::~BVEntrustOrderEditViewController() {
    // The delegate is the Private object that is about to be freed, so a scroll view that lives on
    // must not keep the pointer. The QPointer is null if the view has gone first.
    if (d->bgScrollView) d->bgScrollView->setDelegate(nullptr);
}

// The view model exists from construction on; the view getters that follow return null until
// viewDidLoad has built the views.
BVEntrustOrderEditViewModel* BVEntrustOrderEditViewController::viewModel() const { return d->viewModel.get(); }
BVEntrustEditNavigationBar* BVEntrustOrderEditViewController::navBar() const { return d->navBar; }
BVEntrustOrderEditSynopsisView* BVEntrustOrderEditViewController::synopsisView() const { return d->synopsisView; }
kit::Button* BVEntrustOrderEditViewController::configButton() const { return d->configButton; }
BVSelectLevelView* BVEntrustOrderEditViewController::selectLevelView() const { return d->selectLevelView; }
BVEntrustConditionView* BVEntrustOrderEditViewController::conditionView() const { return d->conditionView; }
BVTradeNumbersView* BVEntrustOrderEditViewController::numbersView() const { return d->numbersView; }

void BVEntrustOrderEditViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    // The base class's bar is hidden because the screen puts its own bar in that place.
    xNavBar()->setHidden(true);
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundElevatedAlt());
    d->navBar = new BVEntrustEditNavigationBar;
    view()->addSubview(d->navBar);
    d->navBar->setTitle(sys::localized(QStringLiteral("修改挂单")));
    // Has to come before the subscriptions, which read the take-profit and stop-loss views made
    // here.
    setupUI();
    using Screen = BVEntrustOrderEditViewController;
    // skip(1) drops the first height a block reports, so the closed height from the constructor
    // holds until a later one arrives.
    subscribeFor(this, d->takeProfitView->takeProfitSubject().asObservable().skip(1), [](Screen& screen, double h) { screen.setBlockHeight(true, h); });
    subscribeFor(this, d->stopLossView->stopLessSubject().asObservable().skip(1), [](Screen& screen, double h) { screen.setBlockHeight(false, h); });
    // If one of the models is missing, the form is still shown but stays unfilled, and the view
    // model does not receive the save taps.
    if (positionModel && tradeInfoModel && marginLevelModel) bindViewModel();
}

// Creates the views and their nesting only; all frames are set in viewDidLayoutSubviews.
void BVEntrustOrderEditViewController::setupUI() {
    d->bgScrollView = new kit::ScrollView;
    kit::themeBackgroundColor(d->bgScrollView, GlobalPicker::themeBackgroundElevatedAlt());
    d->bgScrollView->setDelegate(d.get());
    view()->addSubview(d->bgScrollView);
    d->synopsisView = new BVEntrustOrderEditSynopsisView;
    // The form and the scroll view have the same colour, so the form's rounded top corners would
    // be invisible without this strip of page colour behind them.
    d->shadeView = new kit::View;
    kit::themeBackgroundColor(d->shadeView, GlobalPicker::themeBackgroundPage());
    d->bgView = new kit::View;
    kit::themeBackgroundColor(d->bgView, GlobalPicker::themeBackgroundElevatedAlt());
    d->bgView->setCornerRadius(kEditFormRadius);
    d->bgView->setMaskedCorners(kit::TopCorners);
    d->conditionView = new BVEntrustConditionView;
    d->conditionView->setCornerRadius(kEditFormRadius);
    // Cuts the condition block's content to its rounded corners, which would otherwise be drawn
    // over.
    d->conditionView->setClipsToBounds(true);
    d->numbersView = new BVTradeNumbersView;
    d->selectLevelView = new BVSelectLevelView;
    d->configInfoView = new BVTradeConfigInfoView;
    d->lineView = new kit::View;
    kit::themeBackgroundColor(d->lineView, GlobalPicker::themeBackgroundPage());
    d->takeProfitView = new BVTradeTakeProfitView;
    d->stopLossView = new BVTradeStopLossView;
    // The order matters: the shade has to be added before the form to lie behind it.
    for (kit::View* part : std::initializer_list<kit::View*>{d->synopsisView, d->shadeView, d->bgView}) d->bgScrollView->addSubview(part);
    for (kit::View* part : std::initializer_list<kit::View*>{d->conditionView, d->numbersView, d->selectLevelView, d->configInfoView,
                                                            d->lineView, d->takeProfitView, d->stopLossView})
        d->bgView->addSubview(part);
    d->configButton = new kit::Button(sys::localized(QStringLiteral("保存")));
    d->configButton->setBackgroundColor(GlobalPicker::themeBlueColor());
    d->configButton->setCornerRadius(kEditSaveButtonRadius);
    d->configButton->setClipsToBounds(true);
    d->configButton->setTitleColor(GlobalPicker::textOnAccent());
    d->configButton->titleLabel()->setFont(appFont(scaledToWidth(kEntrustOrderEdit.buttonFont), kit::FontWeight::Medium));
    // A tap only emits on the save subject; what follows is up to the view model, which gets this
    // subject in bindViewModel.
    d->configButton->addAction(kit::ControlEvent::TouchUpInside, [this] { d->save.onNext(rx::Unit()); });
    // Added to the screen's view and not to the scroll view, so the button stays in place while
    // the form scrolls.
    view()->addSubview(d->configButton);
}

// Frames top to bottom: bar, the scrolling summary and form, the confirm button over the foot.
void BVEntrustOrderEditViewController::viewDidLayoutSubviews() {
    // Computes each frame afresh from the bounds and the two block heights, so it can be repeated
    // at will. setBlockHeight and the default-price handlers rely on this and call it directly.
    BaseViewController::viewDidLayoutSubviews();
    const QRectF bounds = view()->bounds();
    const double width = bounds.width();
    const double top = navigationBarTotalHeight();
    d->navBar->setFrame({0, 0, width, top});
    // For a view 812 high with a bar of 88 and a bottom inset of 34, at scale 1, the height is 812
    // - 88 - 34 - 63 = 627. The clamp keeps it from going negative in a very low view.
    d->bgScrollView->setFrame(
        {0, top, width, std::max(0.0, bounds.height() - top - bottomSafeAreaInset() - scaledToWidth(kEntrustOrderEdit.scrollBottomGap))});
    const double buttonHeight = scaledToWidth(kEntrustOrderEdit.buttonHeight);
    // In the same example the button starts at 812 - 34 - 8 - 45 = 725, 10 under the scroll view's
    // end at 715.
    d->configButton->setFrame({scaledToWidth(kEntrustOrderEdit.buttonInset), bounds.height() - bottomSafeAreaInset() - scaledToWidth(kEntrustOrderEdit.buttonBottom) - buttonHeight,
                              width - scaledToWidth(2 * kEntrustOrderEdit.buttonInset), buttonHeight});
    d->synopsisView->setFrame({0, 0, width, scaledToWidth(kEntrustOrderEdit.synopsisHeight)});
    d->shadeView->setFrame({0, scaledToWidth(kEntrustOrderEdit.synopsisHeight), width, scaledToWidth(kEntrustOrderEdit.shadeHeight)});
    const double form = d->formHeight();
    d->bgView->setFrame({0, scaledToWidth(kEntrustOrderEdit.synopsisHeight), width, form});
    double y = 0;
    // Positions are relative to the form, so y starts at 0. At scale 1 with both blocks closed,
    // take-profit starts at 348, stop-loss at 398, and the end at 448 equals formHeight.
    for (auto [part, height] : {std::pair<kit::View*, double>{d->conditionView, scaledToWidth(kEntrustOrderEdit.conditionHeight)},
                                {d->numbersView, scaledToWidth(kEntrustOrderEdit.numbersHeight)},
                                {d->selectLevelView, scaledToWidth(kEntrustOrderEdit.levelHeight)},
                                {d->configInfoView, scaledToWidth(kEntrustOrderEdit.configInfoHeight)},
                                {d->lineView, scaledToWidth(kEntrustOrderEdit.lineHeight)},
                                {d->takeProfitView, d->takeProfitHeight}, {d->stopLossView, d->stopLossHeight}}) {
        part->setFrame({0, y, width, height});
        y += height;
    }
    // With both blocks closed this is 136 + 448 = 584 at scale 1, which fits a visible height of
    // 627. One block opened to 190 makes it 724, and the form scrolls.
    d->bgScrollView->setContentSize({width, scaledToWidth(kEntrustOrderEdit.synopsisHeight) + form});
}

// Takes a height that is already scaled, stores it and lays the screen out again. A block taller
// than its closed size also scrolls the form to its end; a block that closes leaves the scroll
// position to the scroll view.
void BVEntrustOrderEditViewController::setBlockHeight(bool takeProfit, double height) {
    (takeProfit ? d->takeProfitHeight : d->stopLossHeight) = height;
    // The layout runs inside the animation so that the blocks and the content size change
    // together.
    kit::animate(0.3, [this] { viewDidLayoutSubviews(); });
    if (height > scaledToWidth(kEntrustOrderEdit.protectionHeight)) {
        // Uses the content size set by the layout, so it must follow that step. Content of 724 in
        // a view of 627 gives an offset of 97; content that fits gives 0.
        const double bottom = std::max(0.0, d->bgScrollView->contentSize().height() - d->bgScrollView->bounds().height());
        d->bgScrollView->setContentOffset({0, bottom}, true);
    }
}

// Dereferences all three models, so the check in viewDidLoad must come first. The plain results
// fill the views once, then the streams are subscribed. It is meant to run once per screen, as a
// second call would add every subscription again.
void BVEntrustOrderEditViewController::bindViewModel() {
    // The values go by position, and many are streams of a similar kind, so keep the order of the
    // struct. The first value of price, lots and leverage is skipped and so does not count as an
    // edit; the take-profit and stop-loss inputs pass from their first value on.
    BVEntrustOrderEditViewModel::PositionsEditInput input{
        *positionModel,
        *tradeInfoModel,
        *marginLevelModel,
        d->conditionView->entrustPriceInput.asObservable().skip(1),
        d->numbersView->finalNumberValue.asObservable().skip(1),
        d->takeProfitView->stopProfitIsOn().asObservable(),
        d->takeProfitView->stopProfitPrice().asObservable(),
        d->takeProfitView->takeProfitOnSubject().asObservable(),
        d->stopLossView->stopLossIsOn().asObservable(),
        d->stopLossView->stopLossPrice().asObservable(),
        d->stopLossView->stopLessOnSubject().asObservable(),
        d->save.asObservable(),
        d->selectLevelView->selectMultis.asObservable().skip(1),
    };
    const auto out = d->viewModel->transform(input);
    Private* p = d.get();
    p->synopsisView->configure(*positionModel);
    p->conditionView->setOrderType(out.orderType);
    p->conditionView->setPriceDigits(out.priceDigits);
    // Digits, limits and step are set before the price, so the field already has its rules when
    // the order's price is put in.
    p->conditionView->setMinPrice(out.minEntrustPrice);
    p->conditionView->setMaxPrice(out.maxEntrustPrice);
    p->conditionView->setStepValue(out.unitPrice);
    p->conditionView->setPrice(out.defaultEntrustValue);
    // Without a default the lots field keeps its own starting value.
    if (!out.defaultNumsValue.isEmpty()) p->numbersView->lotValue(out.defaultNumsValue);
    p->numbersView->quickPickList(out.buyNums);
    p->numbersView->unitText(out.lotSizeUnit);
    p->numbersView->unitNumText(out.unitNum);
    p->numbersView->minAndMax(out.minAndMaxNums.first, out.minAndMaxNums.second);
    p->selectLevelView->updateMultis(out.multis);
    p->selectLevelView->updateSelectMultis(out.defaultMulti);
    p->configInfoView->serviceChargeText(canonicalDecimalString(out.couponValue));
    // The two blocks share a base class, so one loop gives both the order type and the
    // instrument's data, ahead of the prices and lots that the subscriptions below deliver.
    for (BVTradeProtectionView* block : std::initializer_list<BVTradeProtectionView*>{p->takeProfitView, p->stopLossView}) {
        block->orderType.accept(out.orderType);
        block->detailModel.accept(*tradeInfoModel);
    }

    using Screen = BVEntrustOrderEditViewController;
    // configure has already shown the model's price; each text from this stream replaces it.
    subscribeFor(this, out.newPrice, [](Screen& screen, const QString& text) { screen.d->synopsisView->setCurrentPrice(text); });
    subscribeFor(this, out.cashDeposit, [](Screen& screen, double cash) { screen.d->selectLevelView->updateCashDeposit(cash); });
    subscribeFor(this, out.payDeposit, [](Screen& screen, const QString& v) { screen.d->configInfoView->cashDepositText(v); });
    subscribeFor(this, out.totalAmount, [](Screen& screen, const QString& v) { screen.d->configInfoView->totalText(v); });
    // The order price goes to both blocks whether they are open or closed, as do the lots below.
    subscribeFor(this, out.currentOrderPrice, [](Screen& screen, const QString& price) {
        screen.d->takeProfitView->currentOrderPrice.accept(price);
        screen.d->stopLossView->currentOrderPrice.accept(price);
    });
    subscribeFor(this, out.lotSize, [](Screen& screen, const QString& lots) {
        screen.d->takeProfitView->lotSize.accept(lots);
        screen.d->stopLossView->lotSize.accept(lots);
    });
    // Makes room for the default price but never shrinks the block: at scale 1 a height of 50
    // becomes 190, while 210 stays. Unlike setBlockHeight, this neither animates nor scrolls.
    subscribeFor(this, out.defaultStopProfitPrice, [](Screen& screen, const QString& price) {
        screen.d->takeProfitView->defaultStopProfitPrice().accept(price);
        screen.d->takeProfitHeight = std::max(screen.d->takeProfitHeight, scaledToWidth(kEntrustOrderEdit.protectionOpenHeight));
        screen.viewDidLayoutSubviews();
    });
    // Same rule as for take-profit. This block is the last in the form, so its growth moves no
    // other part and only lengthens the content.
    subscribeFor(this, out.defaultStopLossPrice, [](Screen& screen, const QString& price) {
        screen.d->stopLossView->defaultStoplossPrice().accept(price);
        screen.d->stopLossHeight = std::max(screen.d->stopLossHeight, scaledToWidth(kEntrustOrderEdit.protectionOpenHeight));
        screen.viewDidLayoutSubviews();
    });
    // A block the order opens by itself starts the form at its top (its growth would scroll to the end).
    if (out.stopProfitIsOpen) {
        p->takeProfitView->switchOn();
        p->bgScrollView->setContentOffset({0, 0});
    }
    // The offset is reset again here because opening this second block can scroll to the end after
    // the first reset.
    if (out.stopLossIsOpen) {
        p->stopLossView->switchOn();
        p->bgScrollView->setContentOffset({0, 0});
    }
    rx::DisposeBag& bag = objectDisposeBag(this);
    // The handlers below hold the screen weakly, because an event may arrive when it is already
    // gone; each one that uses it checks it or passes the weak pointer on.
    QPointer<BVEntrustOrderEditViewController> weak(this);
    bag.insert(out.toast.subscribe([](const QString& text) { BVProgressHUD::show(1, text); }));
    bag.insert(out.pushDeposit.subscribe([weak](const QString& demoMode) { showInsufficientFunds(demoMode, weak); }));
    // The warning carries a cancel action. If there is no screen left to present it on, that
    // action is run, when set, so that the question does not stay unanswered.
    bag.insert(out.pushMarginVC.subscribe([weak](const BVTradeMarginWarning& warning) {
        if (weak) BVTradeMarginLevelViewController::present(weak, warning);
        else if (warning.cancel) warning.cancel();
    }));
    // The callback gets the change before the pop, while this screen is still in the stack.
    bag.insert(out.setSuccess.subscribe([weak](const BVEntrustOrderEditModel& change) {
        if (weak) {
            if (weak->callback) weak->callback(change);
            if (kit::NavigationController* navigation = weak->navigationController()) navigation->popViewController(true);
        }
        // Stands outside the check, so success is reported even if the screen has gone. The
        // delayed lambda captures nothing and can outlive it.
        kit::Clock::scheduler()->scheduleAfter(rx::Duration(100), [] { BVProgressHUD::show(0, sys::localized(QStringLiteral("挂单修改成功"))); });
    }));
    // The order was filled while it was being edited, so there is nothing left to change. Both
    // answers of the notice leave the screen; completion also opens the resulting position,
    // knowBtnClick does not.
    bag.insert(out.entrustDeliveredSubject.subscribe([weak](const QString& ordersn) {
        if (!weak) return;
        auto* notice = new BVEntrustDeliveredViewController;
        QPointer<BVEntrustOrderEditViewController> screen = weak;
        notice->completion = [screen, ordersn] {
            if (screen) screen->leaveAfterFill(ordersn, true);
        };
        notice->knowBtnClick = [screen, ordersn] {
            if (screen) screen->leaveAfterFill(ordersn, false);
        };
        presentPanModal(weak, notice);
    }));
    bag.insert(BVProgressHUD::loadingBinder(d->viewModel->hudLoading.asObservable()));
}

// Two places below the top: back over the screen that opened the order's detail. With fewer than
// three screens in the stack nothing is popped and nothing opened.
void BVEntrustOrderEditViewController::leaveAfterFill(const QString& ordersn, bool openPosition) {
    // The controller is null when the screen is not in a navigation stack; then there is nothing
    // to leave.
    kit::NavigationController* navigation = navigationController();
    if (!navigation) return;
    const std::vector<kit::ViewController*> stack = navigation->viewControllers();
    // size() is unsigned, so with two screens size() - 3 would wrap round to a huge index. This
    // test must stay ahead of the lookup.
    if (stack.size() < 3) return;
    // With four screens in the stack the target is index 1, which removes the upper two; with
    // three it is index 0.
    kit::ViewController* target = stack[stack.size() - 3];
    QPointer<kit::NavigationController> nav(navigation);
    // The position opens only once the pop has completed, so it goes onto the shortened stack. The
    // lambda holds the navigation controller weakly and not this screen, which the pop removes.
    navigation->popToViewController(target, true, [nav, ordersn, openPosition] {
        if (!nav || !openPosition) return;
        // The order number is percent-encoded so that a character such as & cannot end the
        // parameter early: A&1 becomes A%261.
        BVURLNavigator::shared().open(QStringLiteral("bv://position/order/detail?a=") + QString::fromUtf8(QUrl::toPercentEncoding(ordersn)),
                                      nav.data());
    });
}

#include "moc_BVEntrustOrderEditViewController.cpp"
