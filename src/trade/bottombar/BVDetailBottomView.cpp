#include "trade/bottombar/BVDetailBottomView.h"

#include "base/AppFont.h"
#include "base/ScreenMetrics.h"
#include "foundation/BVTradeColorManager.h"
#include "kit/Label.h"
#include "kit/control/Button.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "trade/instrument/BVTradeDetailSlots.h"
#include "trade/instrument/BVTradeDetailsViewController.h"
#include "trade/market/BVMarketListActions.h"
#include "trade/market/BVMarketRowActions.h"

#include <QPointer>

namespace {

kit::Button* makeSideButton(const QColor& colour) {
    auto* button = new kit::Button;
    button->setCornerRadius(scaledToWidth(8));
    button->setClipsToBounds(true);
    button->setBackgroundColor(colour, kit::StateNormal);
    button->setTitleColor(Qt::white);
    button->titleLabel()->setFont(appFont(scaledToWidth(14), kit::FontWeight::Medium));
    return button;
}

QString sideTitle(const char* key, const QString& price) {
    const QString side = sys::localized(QString::fromUtf8(key));
    return price.isEmpty() ? side : side + QStringLiteral("  ") + price;
}

} // namespace

BVDetailBottomView::BVDetailBottomView(QWidget* parent) : kit::View(parent) {
    kit::themeBackgroundColor(this, kit::ColorPicker::hex({"#1B232A", "#FFFFFF"}));
    const auto& colours = BVTradeColorManager::shared();
    m_sell = makeSideButton(colours.selfDownColor());
    m_buy = makeSideButton(colours.selfUpColor());
    updateSellPrice(QString());
    updateBuyPrice(QString());
    addSubview(m_sell);
    addSubview(m_buy);
    m_sell->addAction(kit::ControlEvent::TouchUpInside, [this] { sellTiggler.onNext(rx::Unit{}); });
    m_buy->addAction(kit::ControlEvent::TouchUpInside, [this] { buyTiggler.onNext(rx::Unit{}); });
}

void BVDetailBottomView::updateBuyPrice(const QString& price) { m_buy->setTitle(sideTitle("买入", price)); }
void BVDetailBottomView::updateSellPrice(const QString& price) { m_sell->setTitle(sideTitle("卖出", price)); }

// Sell on the leading half, buy on the trailing half, 16 apart, 10 above the safe area.
void BVDetailBottomView::layoutSubviews() {
    const double margin = scaledToWidth(16);
    const double height = scaledToWidth(36);
    const double width = (bounds().width() - 3 * margin) / 2;
    const double top = bounds().height() - bottomSafeAreaInset() - scaledToWidth(10) - height;
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    m_sell->setFrame(QRectF(rtl ? 2 * margin + width : margin, top, width, height));
    m_buy->setFrame(QRectF(rtl ? margin : 2 * margin + width, top, width, height));
}

namespace BVTradeBottomBar {

void install() {
    BVTradeDetailSlots::install(BVTradeDetailSlot::bottomBar, [] {
        auto* bar = new BVDetailBottomView;
        return BVTradeDetailPiece{bar, [bar](const BVTradeDetailPiece::Output& out, BVTradeDetailsViewController& page, rx::DisposeBag& bag) {
                                      QPointer<BVDetailBottomView> weakBar(bar);
                                      QPointer<BVTradeDetailsViewController> weakPage(&page);
                                      bag.insert(out.buyPrice.drive([weakBar](const QString& price) {
                                          if (weakBar) weakBar->updateBuyPrice(price);
                                      }));
                                      bag.insert(out.salePrice.drive([weakBar](const QString& price) {
                                          if (weakBar) weakBar->updateSellPrice(price);
                                      }));
                                      auto quoteCode = std::make_shared<QString>();
                                      bag.insert(out.hqProno.drive([quoteCode](const QString& code) { *quoteCode = code; }));
                                      const auto open = [weakPage, quoteCode](int side) {
                                          if (weakPage)
                                              BVMarketListActions::openOrderPage(weakPage, {weakPage->futureId(), *quoteCode, side});
                                      };
                                      bag.insert(bar->buyTiggler.subscribe([open](const rx::Unit&) { open(1); }));
                                      bag.insert(bar->sellTiggler.subscribe([open](const rx::Unit&) { open(2); }));
                                  }};
    });
}

} // namespace BVTradeBottomBar
