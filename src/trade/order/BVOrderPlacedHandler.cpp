/*
 * Acts on an order the server has accepted and keeps its success card from showing twice. Placing
 * code calls handle, which sends the tracking event and, with one-click orders on, goes on to
 * announce. The user stream can report the same order, so installUserStreamNotices hands its
 * presenter the same claim. Both routes share one process-wide set of order numbers, and whichever
 * claims a number first shows the card.
 */
#include "trade/order/BVOrderPlacedHandler.h"

#include "base/popup/BVShowTradeMessage.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/formatting/TextHelpers.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/keys/BVUserDefaults.h"
#include "socket/BVUserSocketManager.h"
#include "sys/BVOutsideServices.h"
#include "sys/Localization.h"
#include "shared/order/BVTradeConfigModel.h"

#include <QSet>

namespace BVOrderPlacedHandler {

void handle(const BVTradeConfigModel& order) {
    const bool demo = order.demoMode == QLatin1String("1");
    BVOutsideServices::shared().attributionTrackEvent(demo ? QStringLiteral("p9ty5g") : QStringLiteral("e1vm8h"),
                                                      {{QStringLiteral("number"), order.nums}});
    // With the setting off the number stays unclaimed, so a stream notice for this order can still
    // show its card.
    if (BVUserDefaults::boolValue(BVUserDefaultsKey::quickOrder)) announce(order);
}

namespace {

// A function-local static, built on first use and kept until the process ends.
QSet<QString>& announcedOrders() {
    static QSet<QString> announced;
    return announced;
}

} // namespace

bool claim(const QString& ordersn) {
    QSet<QString>& announced = announcedOrders();
    if (ordersn.isEmpty()) return true;
    // For one number the first call inserts it and returns true, and a second returns false until
    // forgetClaims.
    if (announced.contains(ordersn)) return false;
    announced.insert(ordersn);
    return true;
}

void forgetClaims() { announcedOrders().clear(); }

void installUserStreamNotices() {
    BVUserSocketManager::Presenter& presenter = BVUserSocketManager::shared().presenter();
    presenter.claimOpenNotice = [](const QString& ordersn) { return claim(ordersn); };
    // The stream played the sound already.
    presenter.showOpenNotice = [](const BVTradeOpenNotice& n) {
        BVShowTradeMessage::showOpenCard(n.title, n.type, n.number, n.priceTitle, n.price, n.appName);
    };
}

void announce(const BVTradeConfigModel& order) {
    // Claiming comes before any text is built, so an order the stream has already shown ends here
    // without card or sound.
    if (!claim(order.ordersn)) return;
    const bool market = order.buyType == QLatin1String("1");
    BVShowTradeMessage::showOpenSuccess(
        sys::localized(market ? QStringLiteral("开仓成功") : QStringLiteral("挂单成功")),
        sys::localized(order.orderType == QLatin1String("1") ? QStringLiteral("买入") : QStringLiteral("卖出")),
        localizedDecimalText(order.nums) + order.tradeUnit,
        sys::localized(market ? QStringLiteral("成交价") : QStringLiteral("挂单价")), formattedDecimal(order.price, order.priceDigits, true),
        order.futureName);
}

} // namespace BVOrderPlacedHandler
