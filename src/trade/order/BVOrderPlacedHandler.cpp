#include "trade/order/BVOrderPlacedHandler.h"

#include "base/BVProgressHUD.h"
#include "foundation/BVSoundPlayer.h"
#include "foundation/BVUserDefaultsKey.h"
#include "foundation/NumberText.h"
#include "foundation/TextHelpers.h"
#include "sys/BVOutsideServices.h"
#include "sys/Localization.h"
#include "trade/order/BVTradeConfigModel.h"

namespace BVOrderPlacedHandler {

void handle(const BVTradeConfigModel& order) {
    const bool demo = order.moni == QLatin1String("1");
    BVOutsideServices::shared().attributionTrackEvent(demo ? QStringLiteral("p9ty5g") : QStringLiteral("e1vm8h"),
                                                      {{QStringLiteral("number"), order.nums}});
    if (BVUserDefaults::boolValue(BVUserDefaultsKey::quickOrder)) announce(order);
}

void announce(const BVTradeConfigModel& order) {
    BVSoundPlayer::shared().play(QStringLiteral("order_submit"), QStringLiteral("mp3"), 0, 1.0f);
    const bool market = order.buyType == QLatin1String("1");
    const QString title = sys::localized(market ? QStringLiteral("开仓成功") : QStringLiteral("挂单成功"));
    const QString side = sys::localized(order.orderType == QLatin1String("1") ? QStringLiteral("买入") : QStringLiteral("卖出"));
    const QString price = sys::localized(market ? QStringLiteral("成交价") : QStringLiteral("挂单价"));
    BVProgressHUD::show(1, QStringLiteral("%1\n%2 %3 %4%5\n%6 %7")
                               .arg(title, order.qhname, side, localizedDecimalText(order.nums), order.tradeUnit, price,
                                    formattedDecimal(order.price, order.jingDu, true)));
}

} // namespace BVOrderPlacedHandler
