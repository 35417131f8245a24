#include "socket/UserEventRecords.h"

#include "socket/StreamValueReader.h"
#include "sys/JSON.h"

#include <QJsonObject>

namespace {

QString text(const QJsonObject& json, const char* key) {
    return StreamValueReader::lenientText(json.value(QLatin1String(key)));
}

} // namespace

BVMarketSocketTradeModel::BVMarketSocketTradeModel(const QJsonObject& json)
    : ordersn(text(json, "ordersn")), demoMode(text(json, "moni")), ykprice(text(json, "ykprice")),
      proName(text(json, "pro_name")), nums(text(json, "nums")), saleType(text(json, "saletype")),
      tradeUnit(text(json, "trade_unit")) {}

BVMarketSocketEntrustModel::BVMarketSocketEntrustModel(const QJsonObject& json)
    : ordersn(text(json, "ordersn")), price(text(json, "price")), demoMode(text(json, "moni")),
      proName(text(json, "pro_name")), nums(text(json, "nums")), orderType(text(json, "ordertype")),
      tradeUnit(text(json, "trade_unit")) {}

BVMarketSocketFundsResult::BVMarketSocketFundsResult(const QJsonObject& json)
    : amount(text(json, "amount")), id(text(json, "id")), state(text(json, "state")) {}

BVMarketSocketKickoutModel::BVMarketSocketKickoutModel(const QJsonObject& json)
    : deviceUid(text(json, "device_uid")), title(text(json, "title")) {}

BVTokenStateModel::BVTokenStateModel(const QJsonObject& json)
    : status(text(json, "status")), title(text(json, "title")) {}

BVTokenStateModel::BVTokenStateModel(const sys::JSON& json) : BVTokenStateModel(json.value().toObject()) {}
