#include "trade/order/BVOrderPlacedHandler.h"

#include "base/popup/BVShowTradeMessage.h"
#include "foundation/BVUserDefaultsKey.h"
#include "foundation/NumberText.h"
#include "foundation/TextHelpers.h"
#include "sys/BVOutsideServices.h"
#include "sys/Localization.h"
#include "trade/order/BVTradeConfigModel.h"

#include <QSet>

namespace BVOrderPlacedHandler {

void handle(const BVTradeConfigModel& order) {
    const bool demo = order.moni == QLatin1String("1");
    BVOutsideServices::shared().attributionTrackEvent(demo ? QStringLiteral("p9ty5g") : QStringLiteral("e1vm8h"),
                                                      {{QStringLiteral("number"), order.nums}});
    if (BVUserDefaults::boolValue(BVUserDefaultsKey::quickOrder)) announce(order);
}

void announce(const BVTradeConfigModel& order) {
    // One card and sound per order, however many times it is reported.
    static QSet<QString> announced;
    if (!order.ordersn.isEmpty()) {
        if (announced.contains(order.ordersn)) return;
        announced.insert(order.ordersn);
    }
    const bool market = order.buyType == QLatin1String("1");
    BVShowTradeMessage::showOpenSuccess(
        sys::localized(market ? QStringLiteral("开仓成功") : QStringLiteral("挂单成功")),
        sys::localized(order.orderType == QLatin1String("1") ? QStringLiteral("买入") : QStringLiteral("卖出")),
        localizedDecimalText(order.nums) + order.tradeUnit,
        sys::localized(market ? QStringLiteral("成交价") : QStringLiteral("挂单价")), formattedDecimal(order.price, order.jingDu, true),
        order.qhname);
}

} // namespace BVOrderPlacedHandler
