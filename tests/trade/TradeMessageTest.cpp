// The order-opened card: one card with its haptic per order number, a newer order's card in front.
#include "base/popup/BVShowTradeMessage.h"
#include "kit/Label.h"
#include "kit/controller/ViewController.h"
#include "kit/window/DeviceProfile.h"
#include "kit/window/Window.h"
#include "sys/Haptics.h"
#include "sys/Localization.h"
#include "trade/order/BVOrderPlacedHandler.h"
#include "trade/order/BVTradeConfigModel.h"

#include <gtest/gtest.h>

TEST(TradeMessage, OneOpenedCardPerOrderNumber) {
    kit::Window window(kit::DeviceProfile::phone());
    window.setRootViewController(new kit::ViewController);
    window.makeKeyAndVisible();
    sys::Haptics::clear();
    BVTradeConfigModel order;
    order.ordersn = QStringLiteral("BV-T1");
    order.buyType = QStringLiteral("1");
    order.orderType = QStringLiteral("2");
    order.nums = QStringLiteral("0.5");
    order.price = QStringLiteral("1.2345");
    order.jingDu = 4;
    order.qhname = QStringLiteral("EURUSD");
    BVOrderPlacedHandler::announce(order);
    auto* card = qobject_cast<BVTradeOpenSuccessView*>(BVFloatingEntry::current());
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->titleLabel()->text(), sys::localized(QStringLiteral("开仓成功")));
    EXPECT_EQ(card->typeLabel()->text(), sys::localized(QStringLiteral("卖出")));
    EXPECT_EQ(card->priceLabel()->text(), "1.2345");
    EXPECT_EQ(card->appNameLabel()->text(), "EURUSD");
    BVOrderPlacedHandler::announce(order);  // the same order reported again
    EXPECT_EQ(BVFloatingEntry::current(), card);
    EXPECT_EQ(sys::Haptics::recorded().size(), 1);
    order.ordersn = QStringLiteral("BV-T2");
    order.buyType = QStringLiteral("2");
    BVOrderPlacedHandler::announce(order);
    auto* second = qobject_cast<BVTradeOpenSuccessView*>(BVFloatingEntry::current());
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, card);
    EXPECT_EQ(second->titleLabel()->text(), sys::localized(QStringLiteral("挂单成功")));
    EXPECT_EQ(second->priceTitleLabel()->text(), sys::localized(QStringLiteral("挂单价")));
    EXPECT_EQ(sys::Haptics::recorded().size(), 2);
}
