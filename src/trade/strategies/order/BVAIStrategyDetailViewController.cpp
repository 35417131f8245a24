/*
 * Runs the screen of a running strategy: three cards in a scroll view, tied to a view model by
 * streams. What the user does in the order card goes into transform() as inputs, and the outputs
 * come back to be written into the cards. Start-up has a fixed order: the cards are built,
 * transform() receives their streams, and then the first request for data is sent. Subscriptions
 * sit in the screen's dispose bag. The screen also opens the alert for insufficient funds and the
 * margin warning, and tracks and announces a placed order.
 */
#include "trade/strategies/order/BVAIStrategyDetailViewController.h"

#include "base/alert/BVAlertView.h"
#include "base/display/DesignValues.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/display/ScreenMetrics.h"
#include "base/screen/LoadingBinding.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/device/BVSoundPlayer.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/formatting/TextHelpers.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/control/Switch.h"
#include "kit/controller/NavigationController.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/scroll/ScrollView.h"
#include "rx/Rx.h"
#include "sys/BVOutsideServices.h"
#include "sys/Localization.h"
#include "trade/bottombar/BVDetailOneClickEditView.h"
#include "trade/bottombar/UnitTextField.h"
#include "trade/order/BVOrderPlacedHandler.h"
#include "base/orderform/BVInsufficientFundsAlertView.h"
#include "base/orderform/BVTradeMarginLevelViewController.h"
#include "base/orderform/BVTradeTipView.h"
#include "trade/strategies/order/BVAIStrategyDetailNowView.h"
#include "trade/strategies/order/BVAIStrategyLevelButton.h"
#include "trade/strategies/order/BVAIStrategyNowDetailViewModel.h"
#include "trade/strategies/order/BVBaseRowView.h"
#include "trade/strategies/order/BVPendingRowView.h"
#include "trade/strategies/order/BVStopLossRowView.h"
#include "trade/strategies/order/BVTakeProfitRowView.h"
#include "trade/strategies/order/BVAIStrategyDetailTopView.h"
#include "trade/strategies/order/BVAIStrategyDetailFooterView.h"
#include "trade/strategies/analyst/BVStrategyDetailScroll.h"

#include <QPointer>

namespace {

// Design lengths of a running strategy's detail page, scaled to the screen width where used.
struct AIStrategyDetailStyle {
    double sideInset = Design::sideInset; // the cards from either edge
    double topHeight = 328;          // the chart card
    double cardGap = 12;             // between the chart card and the order card
};
constexpr AIStrategyDetailStyle kAIStrategyDetail{};

} // namespace

BVAIStrategyDetailViewController::BVAIStrategyDetailViewController(QObject* parent)
    : BVBaseViewController<BVAIStrategyNowDetailViewModel>(parent) {}

BVAIStrategyDetailViewController::~BVAIStrategyDetailViewController() = default;

// Null until setupUI() has run, so callers must check.
kit::ScrollView* BVAIStrategyDetailViewController::bgScrollView() const { return m_stack ? m_stack->scroll : nullptr; }

// The cards must exist before binding, as bindViewModel() takes the order card's streams and
// views.
void BVAIStrategyDetailViewController::viewDidLoad() {
    BVBaseViewController<BVAIStrategyNowDetailViewModel>::viewDidLoad();
    setTitle(sys::localized(QStringLiteral("AI形态详情")));
    setupUI();
    bindViewModel();
}

void BVAIStrategyDetailViewController::setupUI() {
    m_stack = std::make_unique<BVStrategyDetailScroll>(view());
    m_topView = new BVAIStrategyDetailTopView;
    m_nowView = new BVAIStrategyDetailNowView;
    m_footerView = new BVAIStrategyDetailFooterView;
    for (kit::View* v : std::initializer_list<kit::View*>{m_topView, m_nowView, m_footerView}) m_stack->content->addSubview(v);
    m_stack->last = m_footerView;
    m_topView->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().centerX().equalToSuperview();
        // Twice the inset comes off the width and centring splits it: an inset of 12 would narrow
        // the card by 24 and leave 12 at either side.
        make.width().equalToSuperview().offset(-scaledToWidth(2 * kAIStrategyDetail.sideInset));
        // The height is fixed and the card clips its content. The name's 36, the two gaps of 6 and
        // the chart's 260 take 308 of the 328, which leaves 20 for the period pill. If one of them
        // grows, this has to grow too, or the chart's lower edge is cut off.
        make.height().equalTo(scaledToWidth(kAIStrategyDetail.topHeight));
    });
    m_nowView->makeConstraints([this](kit::ConstraintMaker& make) {
        make.top().equalTo(m_topView->anchors().bottom()).offset(scaledToWidth(kAIStrategyDetail.cardGap));
        make.centerX().equalToSuperview();
        make.width().equalToSuperview().offset(-scaledToWidth(2 * kAIStrategyDetail.sideInset));
    });
    // Full width and without a gap, since the footer brings its own side inset and 16 above its
    // first title.
    m_footerView->makeConstraints([this](kit::ConstraintMaker& make) {
        make.top().equalTo(m_nowView->anchors().bottom());
        make.leading().trailing().equalToSuperview();
    });
}

void BVAIStrategyDetailViewController::viewDidLayoutSubviews() {
    BVBaseViewController<BVAIStrategyNowDetailViewModel>::viewDidLayoutSubviews();
    if (m_stack) m_stack->layout();
}

// A demoMode other than "1", empty included, is tracked under the second event. The announcement
// is made for both kinds of order.
void BVAIStrategyDetailViewController::celebrate(const BVTradeConfigModel& order) {
    const bool demo = order.demoMode == QLatin1String("1");
    BVOutsideServices::shared().attributionTrackEvent(demo ? QStringLiteral("p9ty5g") : QStringLiteral("e1vm8h"),
                                                      {{QStringLiteral("number"), order.nums}});
    BVOrderPlacedHandler::announce(order);
}

void BVAIStrategyDetailViewController::bindViewModel() {
    BVAIStrategyNowDetailViewModel& vm = viewModel();
    rx::DisposeBag& bag = objectDisposeBag(this);
    BVAIStrategyDetailNowView* card = m_nowView;
    rx::PublishSubject<rx::Unit> getData;
    // transform() has to come before getData fires below, as a PublishSubject drops values nobody
    // listens to. The skip(1) leaves out the first value of the leverage stream, so the view model
    // hears just the ones that follow it.
    const auto out = vm.transform({m_id, getData.asObservable(), card->editView->manuaValue.asObservable(),
                                   card->levelButton->selectMultis.asObservable().skip(1), card->takeProfitIsOn.asObservable(),
                                   card->stopLossIsOn.asObservable(), card->pendedIsOn.asObservable(), card->confirmTrigger.asObservable()});
    getData.onNext(rx::Unit{});
    QPointer<BVAIStrategyDetailViewController> weak(this);
    // Wraps a handler so that it runs just while the screen exists; a value that arrives after its
    // destruction is dropped. Handlers thus get the screen as an argument and need not capture it.
    const auto onScreen = [weak](auto apply) {
        return [weak, apply](const auto& value) {
            if (weak) apply(*weak, value);
        };
    };
    using Screen = BVAIStrategyDetailViewController;
    // New texts can change the height of the footer, so the stack is laid out again once the three
    // cards are filled.
    bag.insert(out.model.drive(onScreen([](Screen& s, const BVAIStrategyModel& model) {
        s.m_topView->configure(model);
        s.m_nowView->configure(model);
        s.m_footerView->configure(model);
        s.m_stack->layout();
    })));
    bag.insert(out.buttonTitle.drive(onScreen([](Screen& s, const QString& title) { s.m_nowView->actionButton->setTitle(title); })));
    bag.insert(out.lotSizeUnit.drive(onScreen([](Screen& s, const QString& unit) {
        UnitTextField* field = s.m_nowView->editView->editTextField();
        field->unit = unit;
        field->layoutUnitLabel();
    })));
    // A range of 0.01 to 50 reads "0.01-50" after the label and its colon. The same pair goes to
    // the editor, so the hint and the editor's range agree.
    bag.insert(out.minAndMaxNums.drive(onScreen([](Screen& s, const std::pair<QString, QString>& range) {
        s.m_nowView->tipView->setContent(sys::localized(QStringLiteral("可输入范围")) + QStringLiteral(": ") + range.first + QLatin1Char('-') +
                                         range.second);
        s.m_nowView->editView->setRange(range.first, range.second);
    })));
    // The button's list runs opposite to the view model's: 10, 50, 100 becomes 100, 50, 10.
    bag.insert(out.multis.drive(onScreen([](Screen& s, const QStringList& multis) {
        s.m_nowView->levelButton->multis = QStringList(multis.rbegin(), multis.rend());
    })));
    bag.insert(out.currentMulti.drive(onScreen([](Screen& s, const QString& multi) { s.m_nowView->levelButton->setSelectedMultiple(multi); })));
    bag.insert(out.cashDeposit.drive(onScreen([](Screen& s, double cash) { s.m_nowView->levelButton->cashDeposit.accept(cash); })));
    bag.insert(out.payDeposit.drive(onScreen([](Screen& s, const QString& pay) {
        s.m_nowView->requiredMarginValueLabel->setText(QStringLiteral("$") + formattedDecimal(pay, 2, true));
    })));
    bag.insert(out.availableDeposit.drive(onScreen([](Screen& s, double available) {
        s.m_nowView->availableMarginValueLabel->setText(QStringLiteral("$") + formattedText(available, 2, true));
    })));
    // Joins the view model's answers to one row, the same way for take profit and stop loss. The
    // row is held weakly, as the handlers outlive this call.
    const auto bindRow = [&](BVBaseRowView* row, const rx::Driver<bool>& on, const rx::Driver<bool>& valid, const rx::Driver<double>& expect) {
        QPointer<BVBaseRowView> r(row);
        bag.insert(on.drive([r](bool value) {
            // The answer may just repeat what the user switched. Setting the switch solely when it
            // differs keeps such an answer from touching it again.
            if (r && r->tpSwitch()->isOn() != value) r->tpSwitch()->setOn(value, true);
        }));
        // The warning button shows the inverse of validity: true hides it, false brings it up.
        bag.insert(valid.drive([r](bool value) {
            if (!r) return;
            r->isValid = value;
            r->warnButton()->setHidden(value);
        }));
        bag.insert(expect.drive([r](double value) {
            if (r) r->setExpectedProfit(value);
        }));
    };
    bindRow(card->tpView, out.takeProfitIsOn, out.takeProfitIsValid, out.takeProfitExpectValue);
    bindRow(card->slView, out.stopLossIsOn, out.stopLossIsValid, out.stopLossExpectValue);
    // Bound apart from the other two rows, as there is no validity or expected profit to show for
    // it here; it has a lock instead.
    bag.insert(out.pendedIsOn.drive(onScreen([](Screen& s, bool on) {
        kit::Switch* control = s.m_nowView->pendingView->tpSwitch();
        if (control->isOn() != on) control->setOn(on, true);
    })));
    bag.insert(out.pendedIsLocked.drive(onScreen([](Screen& s, bool locked) { s.m_nowView->pendingView->setLocked(locked); })));
    bag.insert(out.pushDeposit.subscribe(onScreen([](Screen& s, const QString& demoMode) { showInsufficientFunds(demoMode, &s); })));
    bag.insert(out.pushMarginVC.subscribe(onScreen([](Screen& s, const BVTradeMarginWarning& warning) {
        BVTradeMarginLevelViewController::present(&s, warning);
    })));
    // Needs no weak wrapper, because celebrate() is given the order and uses nothing of the
    // screen.
    bag.insert(out.orderSuccessSubject.subscribe([](const BVTradeConfigModel& order) { celebrate(order); }));
    // The loads under the inline cover, an order and its reload under the blocking overlay.
    bindLoadingViews(this, vm);
}

#include "moc_BVAIStrategyDetailViewController.cpp"
