#pragma once

#include "simulator/SimDepositBook.h"
#include "simulator/SimServer.h"

#include <QString>

namespace bench {

// `count` past deposit orders of `userId`, an hour apart from the newest (at `newest`, Unix
// seconds) back, one in three still waiting for payment.
inline void seedDepositOrders(SimServer& server, const QString& userId, int count, qint64 newest = 1'760'000'000) {
    for (int i = 0; i < count; ++i) {
        SimDepositBook::Order order;
        order.userId = userId;
        order.methodId = QStringLiteral("1");
        order.cents = 10'000 + i;
        order.rmbPrice = QStringLiteral("100.00");
        order.currency = QStringLiteral("USD");
        order.currencySymbol = QStringLiteral("$");
        order.state = i % 3 ? QStringLiteral("2") : QStringLiteral("0");
        order.createTime = newest - qint64(i) * 3'600;
        order.expireTime = order.createTime + 1'800;
        server.deposits().addPast(order);
    }
}

} // namespace bench
