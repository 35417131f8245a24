#include "trade/strategies/BVAIStrategyDetailNowView.h"

#include "base/model/BVHasDisposeBag.h"
#include "rx/Rx.h"
#include "base/display/ScreenMetrics.h"
#include "base/screen/OwningViewController.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/GlobalPicker.h"
#include "trade/palette/TradePalette.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/formatting/TextHelpers.h"
#include "trade/bottombar/BVDetailOneClickEditView.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/control/Switch.h"
#include "kit/control/TextField.h"
#include "kit/gesture/Gestures.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/layout/Priority.h"
#include "kit/theme/Theme.h"
#include "network/BVAPISession.h"
#include "sys/Localization.h"
#include "base/orderform/BVSelectLevelView.h"
#include "base/orderform/BVTradeTipView.h"
#include "trade/panels/BVPanelParts.h"
#include "trade/strategies/BVAIStrategyDisplay.h"
#include "trade/strategies/BVAIStrategyModel.h"
#include "trade/strategies/BVStrategyViews.h"

#include <QPointer>
#include <cmath>

namespace {

double sv(double v) { return scaledToWidth(v); }

// The warning sign of the rows: a red triangle whose touch area reaches past it.
kit::Button* makeRowWarnButton(const QColor& tint) {
    auto* button = new kit::Button;
    button->setBackgroundImage(kit::Image::named(QStringLiteral("strategy_warn_triangle")).withTintColor(tint));
    button->setHitAreaInsets({-sv(12), -sv(12), -sv(12), -sv(4)});
    return button;
}

// The switch at the trailing edge and the warning sign before it, both centred in the row.
void placeRowSwitch(kit::Switch* control, kit::Button* warn) {
    // A switch keeps its own size; the row's title takes the rest of the width.
    control->setContentHuggingPriority(kit::Priority::required, kit::Axis::Horizontal);
    control->makeConstraints([](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-sv(12));
        make.centerY().equalToSuperview();
    });
    warn->makeConstraints([control](kit::ConstraintMaker& make) {
        make.trailing().equalTo(control->anchors().leading()).offset(-sv(6));
        make.centerY().equalTo(control->anchors().centerY());
        make.width().height().equalTo(sv(12));
    });
}

kit::Switch* makeRowSwitch() {
    auto* control = new kit::Switch;
    control->setScale(0.8);
    control->setOnTintColor(GlobalPicker::themeBlueColor());
    control->setOn(false);
    return control;
}

} // namespace

BVBaseRowView::BVBaseRowView(QWidget* parent) : kit::View(parent) {
    using namespace BVStrategyViews;
    setBackgroundColor(Qt::transparent);
    m_title = makePrimaryLabel(14);
    m_value = makePrimaryLabel(14);
    m_sub = makePrimaryLabel(10, kit::FontWeight::Regular, 0.5);
    m_sub->setText(QStringLiteral("预期盈亏: -3.91 USD"));
    kit::View* line = BVPanelParts::hairline();
    m_switch = makeRowSwitch();
    m_warn = makeRowWarnButton(GlobalPicker::strategyRowWarnRed());
    for (kit::View* v : std::initializer_list<kit::View*>{m_title, m_value, m_sub, line, m_switch, m_warn}) addSubview(v);
    m_title->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(sv(12));
        make.bottom().equalTo(anchors().centerY());
    });
    m_value->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_title->anchors().trailing()).offset(sv(6));
        make.centerY().equalTo(m_title->anchors().centerY());
    });
    m_sub->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(sv(12));
        make.top().equalTo(m_title->anchors().bottom()).offset(sv(2));
    });
    line->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(sv(12));
        make.trailing().equalToSuperview().offset(-sv(12));
        make.bottom().equalToSuperview();
        make.height().equalTo(BVPanelParts::hairlineThickness());
    });
    placeRowSwitch(m_switch, m_warn);
    m_switch->addAction(kit::ControlEvent::ValueChanged, [this] { switchAction(); });
    m_warn->addAction(kit::ControlEvent::TouchUpInside, [this] { warnButtonAction(); });
}

void BVBaseRowView::setExpectedProfit(double value) {
    // Right to left the amount keeps its dollar sign and minus before the digits.
    m_sub->setText(sys::localized(QStringLiteral("预计盈亏")) + QStringLiteral(": ") +
                   BVPanelParts::signedNumberText(QStringLiteral("$") + formattedText(value, 2, true)));
}

void BVBaseRowView::switchAction() {
    if (isValid) {
        isOn.onNext(m_switch->isOn());
        return;
    }
    m_switch->setOn(false, false);
    warnButtonAction();
}

void BVBaseRowView::warnButtonAction() { BVPanelParts::openGlossary(this, a, b); }

BVTakeProfitRowView::BVTakeProfitRowView(QWidget* parent) : BVBaseRowView(parent) {
    tpTitleLabel()->setText(sys::localized(QStringLiteral("止盈")));
    a = sys::localized(QStringLiteral("止盈价格超出范围"));
}

BVStopLossRowView::BVStopLossRowView(QWidget* parent) : BVBaseRowView(parent) {
    tpTitleLabel()->setText(sys::localized(QStringLiteral("止损")));
    a = sys::localized(QStringLiteral("止损价格超出范围"));
}

BVPendingRowView::BVPendingRowView(QWidget* parent) : kit::View(parent) {
    using namespace BVStrategyViews;
    setBackgroundColor(Qt::transparent);
    m_switch = makeRowSwitch();
    m_warn = makeRowWarnButton(GlobalPicker::warnButtonRed());
    kit::Label* title = makePrimaryLabel(14);
    title->setNumberOfLines(0);
    title->setText(sys::localized(QStringLiteral("信号入场价挂单")));
    m_sub = makePrimaryLabel(10, kit::FontWeight::Regular, 0.5);
    m_sub->setText(QStringLiteral("买入 @211.191"));
    for (kit::View* v : std::initializer_list<kit::View*>{m_switch, m_warn, title, m_sub}) addSubview(v);
    placeRowSwitch(m_switch, m_warn);
    title->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(sv(12));
        make.trailing().equalTo(m_warn->anchors().leading()).offset(-sv(6));
        make.top().equalToSuperview().offset(sv(10));
    });
    m_sub->makeConstraints([title](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(sv(12));
        make.top().equalTo(title->anchors().bottom()).offset(sv(2));
        make.bottom().equalToSuperview().offset(-sv(10));
    });
    m_switch->addAction(kit::ControlEvent::ValueChanged, [this] { isOn.onNext(m_switch->isOn()); });
    m_warn->addAction(kit::ControlEvent::TouchUpInside, [this] {
        BVPanelParts::openGlossary(this, sys::localized(QStringLiteral("温馨提示")), sys::localized(QStringLiteral("市场关闭-仅接受挂单交易")));
    });
}

void BVPendingRowView::configure(const BVAIStrategyModel& model) {
    m_sub->setText(BVAIStrategyDisplay::sideWord(model.trend) + QStringLiteral(" @") +
                   formattedDecimal(model.entryPrice, model.priceDigits, true));
}

void BVPendingRowView::setLocked(bool locked) {
    m_locked = locked;
    m_warn->setHidden(!locked);
    m_switch->setEnabled(!locked);
}

BVAIStrategyLevelButton::BVAIStrategyLevelButton(QWidget* parent) : kit::View(parent) {
    setClipsToBounds(true);
    setCornerRadius(6);
    kit::themeBackgroundColor(this, GlobalPicker::themeFillSubtle());
    m_value = BVStrategyViews::makePrimaryLabel(13, kit::FontWeight::Medium);
    m_value->setText(QStringLiteral("100X"));
    m_value->setContentHuggingPriority(kit::Priority::required, kit::Axis::Horizontal);
    m_value->setCompressionResistancePriority(kit::Priority::required, kit::Axis::Horizontal);
    auto* icon = new kit::ImageView(kit::Image::named(QStringLiteral("trade_triangle")).withRenderingMode(kit::Image::RenderingMode::Template));
    kit::themeTintColor(icon, GlobalPicker::themeTextPrimary());
    addSubview(m_value);
    addSubview(icon);
    m_value->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(8);
        make.centerY().equalToSuperview();
    });
    icon->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_value->anchors().trailing()).offset(3);
        make.trailing().equalToSuperview().offset(-8);
        make.centerY().equalToSuperview();
        make.width().height().equalTo(8);
    });
    auto* tap = new kit::TapGestureRecognizer(this);
    tap->addAction([this](kit::GestureRecognizer*) { tapped(); });
    addGestureRecognizer(tap);
}

void BVAIStrategyLevelButton::setSelectedMultiple(const QString& multiple) {
    m_value->setText(multiple + QLatin1Char('X'));
    selectIndex = int(multis.indexOf(multiple));
}

void BVAIStrategyLevelButton::tapped() {
    if (superview()) {
        if (QWidget* focused = superview()->focusWidget()) focused->clearFocus();
    }
    kit::ViewController* owner = owningViewController(this);
    if (!owner) return;
    auto* sheet = new BVTradeLevelViewController;
    sheet->multis = multis;
    sheet->cashDeposit = cashDeposit;
    sheet->selectIndex = selectIndex;
    QPointer<BVAIStrategyLevelButton> weak(this);
    sheet->callBack = [weak](const QString& picked) {
        if (weak) weak->selectMultis.accept(picked);
    };
    presentPanModal(owner, sheet);
}

BVAIStrategyDetailNowView::BVAIStrategyDetailNowView(QWidget* parent) : kit::View(parent) {
    using namespace BVStrategyViews;
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevated());
    setCornerRadius(12);
    levelButton = new BVAIStrategyLevelButton;
    editView = new BVDetailOneClickEditView;
    tipView = new BVTradeTipView;
    tipView->setHidden(true);
    tipView->setContent(QStringLiteral("1-100"));
    tipView->layoutTriangle();
    // The range shows above the lots while they are edited.
    QPointer<BVTradeTipView> tip(tipView);
    objectDisposeBag(this).insert(editView->tipViewState.asObservable().subscribe([tip](bool hidden) {
        if (tip) tip->setHidden(hidden);
    }));
    kit::View* line1 = BVPanelParts::hairline();
    tpView = new BVTakeProfitRowView;
    slView = new BVStopLossRowView;
    pendingView = new BVPendingRowView;
    actionButton = new kit::Button(QStringLiteral("现价 买入 @212.247"));
    actionButton->titleLabel()->setFont(appFont(sv(14), kit::FontWeight::Medium));
    actionButton->setTitleColor(GlobalPicker::textOnAccent());
    actionButton->setBackgroundColor(BVTradeColorManager::shared().selfUpColor());
    actionButton->setCornerRadius(12);
    actionButton->setClipsToBounds(true);
    kit::Label* availableTitle = makePrimaryLabel(12, kit::FontWeight::Regular, 0.5);
    availableTitle->setText(sys::localized(QStringLiteral("可用保证金")));
    availableMarginValueLabel = makePrimaryLabel(10);
    kit::Label* requiredTitle = makePrimaryLabel(12, kit::FontWeight::Regular, 0.5);
    requiredTitle->setText(sys::localized(QStringLiteral("需付保证金")));
    requiredMarginValueLabel = makePrimaryLabel(10);
    for (kit::View* v : std::initializer_list<kit::View*>{levelButton, editView, tipView, line1, tpView, slView, pendingView, actionButton,
                                                          availableTitle, availableMarginValueLabel, requiredTitle, requiredMarginValueLabel})
        addSubview(v);
    levelButton->makeConstraints([](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-sv(12));
        make.top().equalToSuperview().offset(sv(10));
        make.height().equalTo(sv(30));
    });
    editView->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(sv(12));
        make.trailing().equalTo(levelButton->anchors().leading()).offset(-sv(12));
        make.top().equalToSuperview().offset(sv(10));
        make.height().equalTo(sv(30));
    });
    tipView->makeConstraints([this](kit::ConstraintMaker& make) {
        make.centerX().equalTo(editView->anchors().centerX());
        make.bottom().equalTo(editView->anchors().top()).offset(-2);
    });
    line1->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(sv(12));
        make.trailing().equalToSuperview().offset(-sv(12));
        make.top().equalTo(editView->anchors().bottom()).offset(sv(10));
        make.height().equalTo(BVPanelParts::hairlineThickness());
    });
    tpView->makeConstraints([line1](kit::ConstraintMaker& make) {
        make.leading().trailing().equalToSuperview();
        make.top().equalTo(line1->anchors().bottom());
        make.height().equalTo(sv(52));
    });
    slView->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().trailing().equalToSuperview();
        make.top().equalTo(tpView->anchors().bottom());
        make.height().equalTo(sv(52));
    });
    pendingView->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().trailing().equalToSuperview();
        make.top().equalTo(slView->anchors().bottom());
    });
    actionButton->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(sv(12));
        make.trailing().equalToSuperview().offset(-sv(12));
        make.top().equalTo(pendingView->anchors().bottom()).offset(sv(6));
        make.height().equalTo(sv(45));
    });
    availableTitle->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(sv(12));
        make.top().equalTo(actionButton->anchors().bottom()).offset(sv(14));
    });
    availableMarginValueLabel->makeConstraints([availableTitle](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(sv(12));
        make.top().equalTo(availableTitle->anchors().bottom()).offset(sv(2));
        make.bottom().equalToSuperview().offset(-sv(12));
    });
    requiredTitle->makeConstraints([availableTitle](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-sv(12));
        make.top().equalTo(availableTitle->anchors().top());
    });
    requiredMarginValueLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-sv(12));
        make.top().equalTo(availableMarginValueLabel->anchors().top());
    });
    tpView->isOn.asObservable().bind(takeProfitIsOn);
    slView->isOn.asObservable().bind(stopLossIsOn);
    pendingView->isOn.asObservable().bind(pendedIsOn);
    actionButton->addAction(kit::ControlEvent::TouchUpInside, [this] { actionButtonAction(); });
}

void BVAIStrategyDetailNowView::actionButtonAction() {
    if (isLoggedIn()) {
        confirmTrigger.onNext(rx::Unit{});
        return;
    }
    appNavigator().open(QStringLiteral("bv://user/login"), owningViewController(this));
}

void BVAIStrategyDetailNowView::configure(const BVAIStrategyModel& model) {
    using BVAIStrategyDisplay::priceText;
    const QString tp = priceText(model.takeProfit, model.priceDigits);
    tpView->tpValueLabel()->setText(tp);
    tpView->b = BVAIStrategyDisplay::outOfRangeExplanation(QStringLiteral("止盈价格超出范围描述"), model.pattern, tp);
    const QString sl = priceText(model.stopLoss, model.priceDigits);
    slView->tpValueLabel()->setText(sl);
    slView->b = BVAIStrategyDisplay::outOfRangeExplanation(QStringLiteral("止损价格超出范围描述"), model.pattern, sl);
    pendingView->configure(model);
}

#include "moc_BVAIStrategyDetailNowView.cpp"
