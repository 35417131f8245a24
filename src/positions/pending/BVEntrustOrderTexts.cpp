/*
 * Builds the strings a pending-order card shows from one order record, with the badge part filled
 * first because the current price depends on its `buy` flag.
 */
#include "positions/pending/BVEntrustOrderTexts.h"

#include "foundation/formatting/NumberText.h"
#include "foundation/models/trade/BVPSPositionItemModel.h"
#include "sys/Localization.h"

QString positionDateText(const QString& seconds) {
    return orderDateText(sys::localized(QStringLiteral("日期")), seconds);
}

BVEntrustOrderTexts entrustOrderTexts(const BVPSPositionItemModel& order) {
    BVEntrustOrderTexts texts;
    texts.title = order.futureName;
    fillOrderBadges(texts, order);
    texts.date = positionDateText(order.createTime);
    const int digits = int(order.priceDigits);
    texts.orderPrice = QStringLiteral("@ ") + formattedText(order.price, digits);
    texts.orderId = sys::localized(QStringLiteral("订单ID")) + QStringLiteral(": ") + order.ordersn;
    // `buy` was set by fillOrderBadges above: a buy order shows the record's buyPrice, another its
    // sellPrice.
    texts.nowPrice = formattedText(texts.buy ? order.buyPrice : order.sellPrice, digits);
    return texts;
}
