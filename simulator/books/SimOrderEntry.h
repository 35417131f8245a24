#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// The order-entry data of an instrument ("trade_info": leverages, lots, price step, fee) and the
// vouchers offered for it, shared by the order-entry routes and the order book's checks.
QJsonObject simTradeInfo(const QJsonObject& instrument);
// 0 to 3 vouchers per instrument, by its id: expiring in days, hours or minutes, or already past.
QJsonArray simVouchersFor(const QString& productId);
