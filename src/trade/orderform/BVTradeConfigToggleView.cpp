#include "trade/orderform/BVTradeConfigToggleView.h"

#include "base/text/AppFont.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "foundation/GlobalPicker.h"
#include "kit/text/Label.h"
#include "kit/layout/ConstraintMaker.h"
#include "sys/Localization.h"
#include "trade/orderform/BVTradeSideButton.h"
#include "base/orderform/OrderFormStyle.h"

using OrderFormStyle::s;

BVTradeConfigToggleView::BVTradeConfigToggleView(int side, QWidget* parent) : kit::View(parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevatedAlt());
    m_buy = new BVTradeBuyButton;
    m_sell = new BVTradeSellButton;
    makeSideButton(m_buy, QStringLiteral("买入"));
    makeSideButton(m_sell, QStringLiteral("卖出"));
    m_sell->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(s(16));
        make.trailing().equalTo(anchors().centerX()).offset(2);
        make.height().equalTo(s(30));
        make.bottom().equalToSuperview().offset(-s(8));
    });
    m_buy->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalTo(anchors().centerX()).offset(-2);
        make.trailing().equalToSuperview().offset(-s(16));
        make.height().equalTo(s(30));
        make.bottom().equalToSuperview().offset(-s(8));
    });
    orderType.accept(side);
    m_buy->setSelected(side == 1);
    m_sell->setSelected(side != 1);
    fill(side == 1);
}

BVTradeConfigToggleView::~BVTradeConfigToggleView() = default;

void BVTradeConfigToggleView::makeSideButton(BVTradeSideButton* button, const QString& titleKey) {
    addSubview(button);
    button->setTitle(sys::localized(titleKey));
    button->titleLabel()->setFont(appFont(s(12)));
    button->setTitleColor(GlobalPicker::textOnAccent(), kit::StateSelected);
    kit::Theme::bind(button, QStringLiteral("sideTitle"),
                     [button](int index) { button->setTitleColor(GlobalPicker::themeTextPrimary().at(index), kit::StateNormal); });
    button->setTrapezoidOffset(s(10));
    button->setCornerRadius(8);
    button->addAction(kit::ControlEvent::TouchUpInside, [this, button] { selectSide(button); });
}

// The chosen side takes its trend colour as it is now; the other the neutral fill of the theme.
void BVTradeConfigToggleView::fill(bool buy) {
    const auto& colours = BVTradeColorManager::shared();
    BVTradeSideButton* chosen = buy ? static_cast<BVTradeSideButton*>(m_buy) : m_sell;
    BVTradeSideButton* other = buy ? static_cast<BVTradeSideButton*>(m_sell) : m_buy;
    kit::Theme::unbind(chosen, QStringLiteral("sideFill"));
    chosen->setTrapezoidBackgroundColor(buy ? colours.selfUpColor() : colours.selfDownColor());
    kit::Theme::bind(other, QStringLiteral("sideFill"),
                     [other](int index) { other->setTrapezoidBackgroundColor(GlobalPicker::themeFillToggle().at(index)); });
}

void BVTradeConfigToggleView::selectSide(BVTradeSideButton* tapped) {
    const bool buy = tapped == m_buy;
    orderType.accept(buy ? 1 : 2);
    m_buy->setSelected(buy);
    m_sell->setSelected(!buy);
    fill(buy);
}

void BVTradeConfigToggleView::updateSelectedFlags(int side) {
    m_buy->setSelected(side == 1);
    m_sell->setSelected(side == 2);
}

#include "moc_BVTradeConfigToggleView.cpp"
