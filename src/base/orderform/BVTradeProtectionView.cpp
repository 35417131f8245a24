#include "base/orderform/BVTradeProtectionView.h"

#include "base/display/DesignValues.h"
#include "base/display/ScreenMetrics.h"
#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/display/InterfaceStyle.h"
#include "base/screen/OwningViewController.h"
#include "base/palette/BasePalette.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/formatting/TextHelpers.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/control/SegmentedControl.h"
#include "kit/control/Switch.h"
#include "kit/image/Image.h"
#include "kit/layout/ConstraintMaker.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "base/orderform/BVProtectionInfoView.h"
#include "base/orderform/BVProtectionLevelViewModel.h"
#include "base/orderform/BVProtectionSettingView.h"
#include "base/orderform/OrderFormStyle.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

namespace {

// Design lengths of the stop-loss and take-profit block, scaled to the screen width where used.
struct TradeProtectionStyle {
    double collapsedHeight = 50;  // the title row alone, while the switch is off
    double expandedHeight = 196;
    double inset = 16;            // the title from the top; the rows from the sides
    double titleFont = Design::bodyFont;
    double infoGap = 4;           // between the title and its question mark
    double infoSide = 12;
    double segmentTop = 50;
    double segmentHeight = 30;
    double segmentFont = 13;
    double editorHeight = 84;     // an editor, right under the segment
    double limitsHeight = 32;     // its line of limits, right under the price editor
};
constexpr TradeProtectionStyle kTradeProtection{};

// Unscaled: the question mark's touch area beyond its top and bottom, and beyond its sides.
constexpr double kTradeProtectionInfoHitVertical = 8;
constexpr double kTradeProtectionInfoHitHorizontal = 16;

} // namespace

BVTradeProtectionView::BVTradeProtectionView(const Parts& parts, QWidget* parent)
    : kit::View(parent), heights(scaledToWidth(kTradeProtection.collapsedHeight)), m_priceEditor(parts.priceEditor), m_priceInfo(parts.priceInfo),
      m_moneyEditor(parts.moneyEditor), m_moneyInfo(parts.moneyInfo), m_rules(parts.rules), m_secondHeight(scaledToWidth(kTradeProtection.expandedHeight)),
      m_stopLoss(parts.priceEditor->member() == BVProtectionSettingView::Member::stopLossPrice) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevatedAlt());
    setClipsToBounds(true);

    m_title = new kit::Label(sys::localized(QString::fromUtf8(parts.title)));
    m_title->setFont(appFont(scaledToWidth(kTradeProtection.titleFont)));
    kit::themeTextColor(m_title, GlobalPicker::themeTextPrimary());
    addSubview(m_title);
    m_title->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kTradeProtection.inset));
        make.top().equalToSuperview().offset(scaledToWidth(kTradeProtection.inset));
    });

    m_info = new kit::Button;
    m_info->setBackgroundImage(kit::Image::named(QStringLiteral("trade_info")).withRenderingMode(kit::Image::RenderingMode::Template));
    m_info->setTintColor(GlobalPicker::inactiveGrey());
    m_info->setHitAreaInsets(kit::Insets{-kTradeProtectionInfoHitVertical, -kTradeProtectionInfoHitHorizontal, -kTradeProtectionInfoHitVertical,
                                         -kTradeProtectionInfoHitHorizontal});
    addSubview(m_info);
    m_info->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_title->anchors().trailing()).offset(scaledToWidth(kTradeProtection.infoGap));
        make.centerY().equalTo(m_title->anchors().centerY());
        make.size().equalTo(QSizeF(scaledToWidth(kTradeProtection.infoSide), scaledToWidth(kTradeProtection.infoSide)));
    });
    const QString titleKey = QString::fromUtf8(parts.title), explanationKey = QString::fromUtf8(parts.explanation);
    // The explanation opens over the block's screen; a block on no screen has nowhere to show it.
    m_info->addAction(kit::ControlEvent::TouchUpInside, [this, titleKey, explanationKey] {
        if (owningViewController(this)) OrderFormStyle::openGlossary(this, titleKey, explanationKey);
    });

    m_switch = new kit::Switch;
    m_switch->setScale(0.8);
    m_switch->setOnTintColor(GlobalPicker::themeBlueColor());
    addSubview(m_switch);
    m_switch->makeConstraints([this](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-scaledToWidth(kTradeProtection.inset));
        make.centerY().equalTo(m_title->anchors().centerY());
    });
    m_switch->addAction(kit::ControlEvent::ValueChanged, [this] { switchAction(); });

    m_segment = new kit::SegmentedControl({sys::localized(QStringLiteral("按价格")), sys::localized(QStringLiteral("按金额"))});
    m_segment->setSelectedSegmentIndex(0);
    m_segment->setFont(appFont(scaledToWidth(kTradeProtection.segmentFont)));
    m_segment->setFont(appFont(scaledToWidth(kTradeProtection.segmentFont), kit::FontWeight::Medium), true);
    kit::themeBackgroundColor(m_segment, GlobalPicker::themeFillProtectionSegment());
    bindSegmentedControlStyle(m_segment);
    addSubview(m_segment);
    m_segment->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(kTradeProtection.segmentTop));
        make.leading().equalToSuperview().offset(scaledToWidth(kTradeProtection.inset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kTradeProtection.inset));
        make.height().equalTo(scaledToWidth(kTradeProtection.segmentHeight));
    });
    m_segment->addAction(kit::ControlEvent::ValueChanged, [this] { segmentControlAction(m_segment->selectedSegmentIndex()); });

    makeLazySubview(m_priceEditor, 0, kTradeProtection.editorHeight, m_segment);
    makeLazySubview(m_priceInfo, 0, kTradeProtection.limitsHeight, m_priceEditor);
    makeLazyHiddenSubview(m_moneyEditor, 0, kTradeProtection.editorHeight, m_segment);
    makeLazyHiddenSubview(m_moneyInfo, 0, kTradeProtection.limitsHeight, m_priceEditor);
    if (!m_stopLoss) OrderFormStyle::addBottomHairline(this);
    bindRules();
}

BVTradeProtectionView::~BVTradeProtectionView() = default;

void BVTradeProtectionView::makeLazySubview(kit::View* view, double top, double height, kit::View* below) {
    addSubview(view);
    view->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kTradeProtection.inset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kTradeProtection.inset));
        make.top().equalTo(below->anchors().bottom()).offset(scaledToWidth(top));
        make.height().equalTo(scaledToWidth(height));
    });
}

void BVTradeProtectionView::makeLazyHiddenSubview(kit::View* view, double top, double height, kit::View* below) {
    makeLazySubview(view, top, height, below);
    view->setHidden(true);
}

void BVTradeProtectionView::switchOn() {
    isOn.accept(true);
    m_switch->setOn(true);
    heights.onNext(m_secondHeight);
}

void BVTradeProtectionView::switchAction() {
    const bool on = m_switch->isOn();
    isOn.accept(on);
    heights.onNext(on ? m_secondHeight : scaledToWidth(kTradeProtection.collapsedHeight));
    if (on) switchedOn.onNext(rx::Unit{});
}

void BVTradeProtectionView::segmentControlAction(int index) {
    mode.onNext(index);
    m_priceEditor->setHidden(index != 0);
    m_priceInfo->setHidden(index != 0);
    m_moneyEditor->setHidden(index == 0);
    m_moneyInfo->setHidden(index == 0);
}

void BVTradeProtectionView::setLimitText(kit::Label* label, const QString& key, const QString& value) {
    if (!label) return;
    label->setText(sys::localized(key) + QStringLiteral(": ") + formattedDecimal(value, fractionDigitCount(value), true));
}

rx::Observable<BVTradeInfoModel> BVTradeProtectionView::presentModels() const {
    return detailModel.asObservable().compactMap([](const std::optional<BVTradeInfoModel>& model) { return model; });
}

void BVTradeProtectionView::bindRules() {
    const auto out = m_rules->transform({defaultPrice.asObservable(), presentModels(), currentOrderPrice.asObservable(),
                                         latestPrice.asObservable(), orderType.asObservable(), lotSize.asObservable(),
                                         m_priceEditor->input.asObservable(), m_moneyEditor->input.asObservable(),
                                         mode.asObservable()});
    rx::DisposeBag& bag = objectDisposeBag(this);
    auto* priceEditor = m_priceEditor;
    auto* moneyEditor = m_moneyEditor;
    auto* priceInfo = m_priceInfo;
    auto* moneyInfo = m_moneyInfo;
    const bool stopLoss = m_stopLoss;
    bag.insert(out.minPrice.subscribe([=](const QString& v) {
        setLimitText(priceInfo->minLabel(), QStringLiteral("最小"), v);
        priceEditor->setMinLimit(v);
    }));
    bag.insert(out.maxPrice.subscribe([=](const QString& v) {
        setLimitText(priceInfo->maxLabel(), QStringLiteral("最大"), v);
        priceEditor->setMaxLimit(v);
    }));
    bag.insert(out.priceDigits.subscribe([=](int digits) {
        priceEditor->setPriceDigits(digits);
        moneyEditor->setPriceDigits(digits);
    }));
    bag.insert(orderType.asObservable().subscribe([=](int side) { priceEditor->setType(side); }));
    bag.insert(out.unitPrice.subscribe([=](const QString& v) { priceEditor->setStepValue(v); }));
    bag.insert(out.unitMoney.subscribe([=](const QString& v) { moneyEditor->setStepValue(v); }));
    bag.insert(out.rangeStatus.subscribe([=](TakeProfitRangeStatus status) { priceInfo->showStatus(status); }));
    bag.insert(out.expectedValue.subscribe(
        [=](const QString& v) { priceInfo->expectedValueLabel()->setText(QStringLiteral("$") + formattedDecimal(v, 2, true)); }));
    bag.insert(out.expectedPrice.subscribe(
        [=](const QString& v) { moneyInfo->expectedValueLabel()->setText(formattedDecimal(v, fractionDigitCount(v), true)); }));
    bag.insert(out.amountOutput.subscribe([=](const QString& v) { moneyEditor->setValue(v); }));
    bag.insert(out.limitAmount.subscribe([=](const QString& v) {
        if (stopLoss) {
            if (moneyInfo->maxLabel())
                moneyInfo->maxLabel()->setText(sys::localized(QStringLiteral("最大")) + QStringLiteral(": $") + formattedDecimal(v, 2, true));
            moneyEditor->setMaxLimit(v);
        } else {
            moneyEditor->setMinLimit(v);
            moneyInfo->baseMinAmountString = v;
            moneyInfo->refreshMinLabel();
        }
    }));
    bag.insert(out.priceOutput.subscribe([=](const QString& v) { priceEditor->setValue(v); }));
    bag.insert(out.amountRangeStatus.subscribe([=](TakeProfitRangeStatus status) { moneyInfo->showStatus(status); }));
    auto target = price;
    bag.insert(out.levelPrice.subscribe([target](const QString& v) { target.accept(v); }));
}

#include "moc_BVTradeProtectionView.cpp"
