#include "trade/orderform/BVTradeConfigTopView.h"

#include "base/display/DesignValues.h"
#include "base/display/ScreenMetrics.h"
#include "base/text/AppFont.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "trade/palette/TradePalette.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/layout/ConstraintMaker.h"
#include "sys/Localization.h"
#include "base/orderform/OrderFormStyle.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"

namespace {

// Design lengths of the order form's top and its closed-market tip, scaled to the screen width
// where used (or by OrderFormStyle::addLabel for its font sizes).
struct OrderFormTopStyle {
    double sideInset = Design::sideInset;
    double priceFont = 24;
    double priceTop = 14;
    double sideTitleFont = 10;
    double sideTitleGap = 6;        // after the price
    double sideTitleLift = 3;       // its bottom above the price's
    double chartButtonSize = 34;
    double closedTipFont = Design::captionFont;
};
constexpr OrderFormTopStyle kOrderFormTop{};

// Unscaled: the top's rounded corners and shadow, and the chart button's corner radius.
constexpr double kOrderFormTopRadius = 16;
constexpr QPointF kOrderFormTopShadowOffset{0, -2};
constexpr double kOrderFormTopShadowBlur = 20;
constexpr double kOrderFormChartButtonRadius = 6;

} // namespace

BVTradeConfigTopView::BVTradeConfigTopView(QWidget* parent) : kit::View(parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundPage());
    m_shade = new kit::View;
    kit::themeBackgroundColor(m_shade, GlobalPicker::themeBackgroundElevatedAlt());
    m_shade->setCornerRadius(kOrderFormTopRadius);
    m_shade->setMaskedCorners(kit::TopCorners);
    m_shade->setShadow({GlobalPicker::formTopShadow(), kOrderFormTopShadowOffset, kOrderFormTopShadowBlur, 1});
    addSubview(m_shade);
    m_shade->makeConstraints([](kit::ConstraintMaker& make) { make.edges().equalToSuperview(); });

    m_price = new kit::Label;
    m_price->setFont(appFont(scaledToWidth(kOrderFormTop.priceFont), kit::FontWeight::Semibold));
    m_price->setAdjustsFontSizeToFitWidth(true);
    m_price->setTextColor(GlobalPicker::safeGreen());
    addSubview(m_price);
    m_price->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kOrderFormTop.sideInset));
        make.top().equalToSuperview().offset(scaledToWidth(kOrderFormTop.priceTop));
    });
    m_title = OrderFormStyle::addLabel(this, sys::localized(QStringLiteral("卖出价")), kOrderFormTop.sideTitleFont, kit::FontWeight::Regular, 0.5);
    m_title->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_price->anchors().trailing()).offset(scaledToWidth(kOrderFormTop.sideTitleGap));
        make.bottom().equalTo(m_price->anchors().bottom()).offset(-scaledToWidth(kOrderFormTop.sideTitleLift));
    });
    m_line = new kit::Button;
    m_line->setImage(kit::Image::named(QStringLiteral("trade_line_nol")));
    m_line->setImage(kit::Image::named(QStringLiteral("trade_line_sel")), kit::StateSelected);
    m_line->setCornerRadius(kOrderFormChartButtonRadius);
    m_line->setClipsToBounds(true);
    addSubview(m_line);
    m_line->makeConstraints([](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-scaledToWidth(kOrderFormTop.sideInset));
        make.centerY().equalToSuperview();
        make.size().equalTo(QSizeF(scaledToWidth(kOrderFormTop.chartButtonSize), scaledToWidth(kOrderFormTop.chartButtonSize)));
    });
    m_line->addAction(kit::ControlEvent::TouchUpInside, [this] { lineButtonAction(); });
}

BVTradeConfigTopView::~BVTradeConfigTopView() = default;

void BVTradeConfigTopView::lineButtonAction() {
    m_line->setSelected(!m_line->isSelected());
    chartTrigger.onNext(m_line->isSelected());
}

void BVTradeConfigTopView::setPrice(const QString& text) { m_price->setText(text); }

void BVTradeConfigTopView::setRiseOrFall(BVMarketTrend trend) {
    const auto& colours = BVTradeColorManager::shared();
    m_price->setTextColor(trend == BVMarketTrend::rise   ? colours.selfUpColor()
                          : trend == BVMarketTrend::fall ? colours.selfDownColor()
                                                         : GlobalPicker::unchangedGrey());
}

void BVTradeConfigTopView::setOrderType(int side) {
    m_title->setText(sys::localized(side == 1 ? QStringLiteral("买入价") : QStringLiteral("卖出价")));
}

BVTradeConfigMarketClosedTipView::BVTradeConfigMarketClosedTipView(QWidget* parent) : kit::View(parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevatedAlt());
    setClipsToBounds(true);
    m_title = OrderFormStyle::addLabel(this, sys::localized(QStringLiteral("市场关闭-仅接受挂单交易")), kOrderFormTop.closedTipFont,
                                       kit::FontWeight::Regular, 0.5);
    m_title->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kOrderFormTop.sideInset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kOrderFormTop.sideInset));
        make.bottom().equalToSuperview();
    });
}

#include "moc_BVTradeConfigTopView.cpp"
