#include "trade/orderform/BVTradeConfigToggleView.h"

#include "base/display/DesignValues.h"
#include "base/display/ScreenMetrics.h"
#include "base/text/AppFont.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "kit/text/Label.h"
#include "kit/layout/ConstraintMaker.h"
#include "sys/Localization.h"
#include "trade/orderform/BVTradeSideButton.h"
#include "base/orderform/OrderFormStyle.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

namespace {

// Design lengths of the buy and sell toggle, scaled to the screen width where used.
struct SideToggleStyle {
    double sideInset = Design::sideInset;
    double buttonHeight = 30;
    double bottomInset = 8;
    double titleFont = Design::captionFont;
    double slantOffset = 10;    // the trapezoid's slant
};
constexpr SideToggleStyle kSideToggle{};

// Unscaled: how far each button reaches past the centre into the other's slant, and their corner radius.
constexpr double kSideToggleOverlap = 2;
constexpr double kSideToggleRadius = 8;

} // namespace

BVTradeConfigToggleView::BVTradeConfigToggleView(int side, QWidget* parent) : kit::View(parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevatedAlt());
    m_buy = new BVTradeBuyButton;
    m_sell = new BVTradeSellButton;
    makeSideButton(m_buy, QStringLiteral("买入"));
    makeSideButton(m_sell, QStringLiteral("卖出"));
    m_sell->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kSideToggle.sideInset));
        make.trailing().equalTo(anchors().centerX()).offset(kSideToggleOverlap);
        make.height().equalTo(scaledToWidth(kSideToggle.buttonHeight));
        make.bottom().equalToSuperview().offset(-scaledToWidth(kSideToggle.bottomInset));
    });
    m_buy->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalTo(anchors().centerX()).offset(-kSideToggleOverlap);
        make.trailing().equalToSuperview().offset(-scaledToWidth(kSideToggle.sideInset));
        make.height().equalTo(scaledToWidth(kSideToggle.buttonHeight));
        make.bottom().equalToSuperview().offset(-scaledToWidth(kSideToggle.bottomInset));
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
    button->titleLabel()->setFont(appFont(scaledToWidth(kSideToggle.titleFont)));
    button->setTitleColor(GlobalPicker::textOnAccent(), kit::StateSelected);
    kit::Theme::bind(button, QStringLiteral("sideTitle"),
                     [button](int index) { button->setTitleColor(GlobalPicker::themeTextPrimary().at(index), kit::StateNormal); });
    button->setTrapezoidOffset(scaledToWidth(kSideToggle.slantOffset));
    button->setCornerRadius(kSideToggleRadius);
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
