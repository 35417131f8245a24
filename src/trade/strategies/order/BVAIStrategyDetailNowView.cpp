/*
 * Builds the order card of a running strategy and passes on what the user does in it. The views
 * are stacked from the lots down to the margins, and the chain of constraints between them decides
 * the card's height. configure() writes the prices that come with the strategy; the lots' range,
 * the leverage, the button's title and the margins are written by the screen through the card's
 * public views. In the other direction the row switches and the order button publish through four
 * subjects. The card places no order itself: it reports a confirmation or sends a logged-out user
 * to the login.
 */
#include "trade/strategies/order/BVAIStrategyDetailNowView.h"

#include "base/display/DesignValues.h"
#include "base/model/BVHasDisposeBag.h"
#include "rx/Rx.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "base/screen/OwningViewController.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "foundation/routing/BVURLNavigator.h"
#include "trade/bottombar/BVDetailOneClickEditView.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/controller/ViewController.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "network/BVAPISession.h"
#include "sys/Localization.h"
#include "base/orderform/BVTradeTipView.h"
#include "trade/panels/BVPanelParts.h"
#include "trade/strategies/ai/BVAIStrategyDisplay.h"
#include "trade/strategies/order/BVAIStrategyLevelButton.h"
#include "trade/strategies/ai/BVAIStrategyModel.h"
#include "trade/strategies/order/BVPendingRowView.h"
#include "trade/strategies/order/BVStopLossRowView.h"
#include "trade/strategies/BVStrategyViews.h"
#include "trade/strategies/order/BVTakeProfitRowView.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>

namespace {

// Design lengths of a running strategy's order card, scaled to the screen width where used.
struct NowCardStyle {
    double inset = 12;               // the lots, leverage, line, button and margins from the card's sides
    double lotsTop = 10;             // the lots editor and the leverage button
    double lotsHeight = 30;
    double lotsGap = 12;             // between the lots editor and the leverage button
    double lotsBottom = 10;          // between the lots and the line under them
    double rowHeight = 52;           // the take-profit and stop-loss rows
    double buttonTop = 6;            // under the pending row
    double buttonHeight = 45;
    double buttonFontSize = Design::bodyFont;
    double marginsTop = 14;          // under the button
    double marginTitleFontSize = Design::captionFont; // scaled by the label maker, as the value's size is
    double marginValueFontSize = 10;
    double marginValueGap = 2;       // under the margin titles
    double bottomPadding = 12;       // under the margin values
};
constexpr NowCardStyle kNowCard{};

// Unscaled: the card's and its button's corner radius; the range bubble's gap above the lots.
constexpr double kStrategyNowCardRadius = 12;
constexpr double kTipGap = 2;

} // namespace

BVAIStrategyDetailNowView::BVAIStrategyDetailNowView(QWidget* parent) : kit::View(parent) {
    using namespace BVStrategyViews;
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevated());
    setCornerRadius(kStrategyNowCardRadius);
    levelButton = new BVAIStrategyLevelButton;
    editView = new BVDetailOneClickEditView;
    tipView = new BVTradeTipView;
    // Hidden until the editor's tipViewState says otherwise; the text set next stands until the
    // screen writes the range the view model gives.
    tipView->setHidden(true);
    tipView->setContent(QStringLiteral("1-100"));
    tipView->layoutTriangle();
    // The range shows above the lots while they are edited.
    QPointer<BVTradeTipView> tip(tipView);
    // The stream carries whether to hide, so false shows the bubble. Should a value arrive after
    // the bubble is destroyed, the QPointer reads null and the value is dropped.
    objectDisposeBag(this).insert(editView->tipViewState.asObservable().subscribe([tip](bool hidden) {
        if (tip) tip->setHidden(hidden);
    }));
    kit::View* line1 = BVPanelParts::hairline();
    tpView = new BVTakeProfitRowView;
    slView = new BVStopLossRowView;
    pendingView = new BVPendingRowView;
    actionButton = new kit::Button(QStringLiteral("现价 买入 @212.247"));
    actionButton->titleLabel()->setFont(appFont(scaledToWidth(kNowCard.buttonFontSize), kit::FontWeight::Medium));
    actionButton->setTitleColor(GlobalPicker::textOnAccent());
    actionButton->setBackgroundColor(BVTradeColorManager::shared().selfUpColor());
    actionButton->setCornerRadius(kStrategyNowCardRadius);
    actionButton->setClipsToBounds(true);
    kit::Label* availableTitle = makeTextLabel(kNowCard.marginTitleFontSize, kit::FontWeight::Regular, GlobalPicker::themeTextFaded());
    availableTitle->setText(sys::localized(QStringLiteral("可用保证金")));
    availableMarginValueLabel = makePrimaryLabel(kNowCard.marginValueFontSize);
    kit::Label* requiredTitle = makeTextLabel(kNowCard.marginTitleFontSize, kit::FontWeight::Regular, GlobalPicker::themeTextFaded());
    requiredTitle->setText(sys::localized(QStringLiteral("需付保证金")));
    requiredMarginValueLabel = makePrimaryLabel(kNowCard.marginValueFontSize);
    // The views join the card before the first constraint is made, because the constraints below
    // tie them to the card and to each other.
    for (kit::View* v : std::initializer_list<kit::View*>{levelButton, editView, tipView, line1, tpView, slView, pendingView, actionButton,
                                                          availableTitle, availableMarginValueLabel, requiredTitle, requiredMarginValueLabel})
        addSubview(v);
    levelButton->makeConstraints([](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-scaledToWidth(kNowCard.inset));
        make.top().equalToSuperview().offset(scaledToWidth(kNowCard.lotsTop));
        make.height().equalTo(scaledToWidth(kNowCard.lotsHeight));
    });
    // The leverage button has no width of its own set, so it is as wide as its content and the
    // editor takes the rest. In a card 340 wide with a button of 80, the editor gets 340 - 12 - 80
    // - 12 - 12 = 224 before scaling.
    editView->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kNowCard.inset));
        make.trailing().equalTo(levelButton->anchors().leading()).offset(-scaledToWidth(kNowCard.lotsGap));
        make.top().equalToSuperview().offset(scaledToWidth(kNowCard.lotsTop));
        make.height().equalTo(scaledToWidth(kNowCard.lotsHeight));
    });
    tipView->makeConstraints([this](kit::ConstraintMaker& make) {
        make.centerX().equalTo(editView->anchors().centerX());
        make.bottom().equalTo(editView->anchors().top()).offset(-kTipGap);
    });
    // The line sits 10 + 30 + 10 = 50 below the card's top before scaling; the two price rows of
    // 52 then bring the pending row to 154 plus the line's own thickness.
    line1->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kNowCard.inset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kNowCard.inset));
        make.top().equalTo(editView->anchors().bottom()).offset(scaledToWidth(kNowCard.lotsBottom));
        make.height().equalTo(BVPanelParts::hairlineThickness());
    });
    tpView->makeConstraints([line1](kit::ConstraintMaker& make) {
        make.leading().trailing().equalToSuperview();
        make.top().equalTo(line1->anchors().bottom());
        make.height().equalTo(scaledToWidth(kNowCard.rowHeight));
    });
    slView->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().trailing().equalToSuperview();
        make.top().equalTo(tpView->anchors().bottom());
        make.height().equalTo(scaledToWidth(kNowCard.rowHeight));
    });
    // No height is set, unlike for the two rows above: the row's content gives it, and the button
    // and margins below move with it.
    pendingView->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().trailing().equalToSuperview();
        make.top().equalTo(slView->anchors().bottom());
    });
    actionButton->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kNowCard.inset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kNowCard.inset));
        make.top().equalTo(pendingView->anchors().bottom()).offset(scaledToWidth(kNowCard.buttonTop));
        make.height().equalTo(scaledToWidth(kNowCard.buttonHeight));
    });
    availableTitle->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kNowCard.inset));
        make.top().equalTo(actionButton->anchors().bottom()).offset(scaledToWidth(kNowCard.marginsTop));
    });
    // The available margin's column closes the chain to the card's bottom and so sets the card's
    // height. Below the pending row that is 6 + 45 + 14 + 2 + 12 = 79 before scaling, plus the
    // heights of title and value. Without the bottom constraint nothing would fix the card's
    // height, since the screen sets none.
    availableMarginValueLabel->makeConstraints([availableTitle](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kNowCard.inset));
        make.top().equalTo(availableTitle->anchors().bottom()).offset(scaledToWidth(kNowCard.marginValueGap));
        make.bottom().equalToSuperview().offset(-scaledToWidth(kNowCard.bottomPadding));
    });
    // The right-hand column copies the tops of the left-hand one, so titles and values stay level;
    // it has no part in the card's height.
    requiredTitle->makeConstraints([availableTitle](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-scaledToWidth(kNowCard.inset));
        make.top().equalTo(availableTitle->anchors().top());
    });
    requiredMarginValueLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-scaledToWidth(kNowCard.inset));
        make.top().equalTo(availableMarginValueLabel->anchors().top());
    });
    // The rows' switch streams are passed on as the card's own. A PublishSubject keeps no last
    // value: a subscriber hears the changes that come after it subscribed, not the state before.
    tpView->isOn.asObservable().bind(takeProfitIsOn);
    slView->isOn.asObservable().bind(stopLossIsOn);
    pendingView->isOn.asObservable().bind(pendedIsOn);
    actionButton->addAction(kit::ControlEvent::TouchUpInside, [this] { actionButtonAction(); });
}

void BVAIStrategyDetailNowView::actionButtonAction() {
    if (isLoggedIn()) {
        // Carries no data: lots, leverage and switches reach the view model through streams of
        // their own, so this just says when.
        confirmTrigger.onNext(rx::Unit{});
        return;
    }
    // The tap is not remembered: confirmTrigger stays silent, and after the login the user has to
    // tap again to order.
    appNavigator().open(QStringLiteral("bv://user/login"), owningViewController(this));
}

// Each price is formatted once and used twice, in the row's label and in the out-of-range
// explanation, so that both show the same digits. Leverage and margins are left alone here, as
// they do not come from this model.
void BVAIStrategyDetailNowView::configure(const BVAIStrategyModel& model) {
    using BVAIStrategyDisplay::priceText;
    const QString tp = priceText(model.takeProfit, model.priceDigits);
    tpView->tpValueLabel()->setText(tp);
    tpView->b = BVAIStrategyDisplay::outOfRangeExplanation(QStringLiteral("止盈价格超出范围描述"), model.pattern, tp);
    const QString sl = priceText(model.stopLoss, model.priceDigits);
    // This row's value label also goes by the name tpValueLabel(), though it holds the stop-loss
    // price.
    slView->tpValueLabel()->setText(sl);
    slView->b = BVAIStrategyDisplay::outOfRangeExplanation(QStringLiteral("止损价格超出范围描述"), model.pattern, sl);
    pendingView->configure(model);
}

#include "moc_BVAIStrategyDetailNowView.cpp"
