#include "trade/orderform/BVTradeConfigTopView.h"

#include "base/text/AppFont.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "foundation/GlobalPicker.h"
#include "trade/palette/TradePalette.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/layout/ConstraintMaker.h"
#include "sys/Localization.h"
#include "base/orderform/OrderFormStyle.h"

using OrderFormStyle::s;

BVTradeConfigTopView::BVTradeConfigTopView(QWidget* parent) : kit::View(parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundPage());
    m_shade = new kit::View;
    kit::themeBackgroundColor(m_shade, GlobalPicker::themeBackgroundElevatedAlt());
    m_shade->setCornerRadius(16);
    m_shade->setMaskedCorners(kit::TopCorners);
    m_shade->setShadow({GlobalPicker::formTopShadow(), {0, -2}, 20, 1});
    addSubview(m_shade);
    m_shade->makeConstraints([](kit::ConstraintMaker& make) { make.edges().equalToSuperview(); });

    m_price = new kit::Label;
    m_price->setFont(appFont(s(24), kit::FontWeight::Semibold));
    m_price->setAdjustsFontSizeToFitWidth(true);
    m_price->setTextColor(GlobalPicker::safeGreen());
    addSubview(m_price);
    m_price->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(s(16));
        make.top().equalToSuperview().offset(s(14));
    });
    m_title = OrderFormStyle::addLabel(this, sys::localized(QStringLiteral("卖出价")), 10, kit::FontWeight::Regular, 0.5);
    m_title->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_price->anchors().trailing()).offset(s(6));
        make.bottom().equalTo(m_price->anchors().bottom()).offset(-s(3));
    });
    m_line = new kit::Button;
    m_line->setImage(kit::Image::named(QStringLiteral("trade_line_nol")));
    m_line->setImage(kit::Image::named(QStringLiteral("trade_line_sel")), kit::StateSelected);
    m_line->setCornerRadius(6);
    m_line->setClipsToBounds(true);
    addSubview(m_line);
    m_line->makeConstraints([](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-s(16));
        make.centerY().equalToSuperview();
        make.size().equalTo(QSizeF(s(34), s(34)));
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
    m_title = OrderFormStyle::addLabel(this, sys::localized(QStringLiteral("市场关闭-仅接受挂单交易")), 12, kit::FontWeight::Regular, 0.5);
    m_title->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(s(16));
        make.trailing().equalToSuperview().offset(-s(16));
        make.bottom().equalToSuperview();
    });
}

#include "moc_BVTradeConfigTopView.cpp"
