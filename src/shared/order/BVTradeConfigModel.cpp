/*
 * Fills the order model from the server's JSON by walking one constant table that pairs each key
 * with the text member it fills. The constructor runs through that table once, then reads the one
 * numeric field by itself. A further text field needs a member and a table row, while the loop
 * stays as it is.
 */
#include "shared/order/BVTradeConfigModel.h"

#include "foundation/keys/BVJSONKey.h"
#include "sys/JSON.h"

namespace {
struct PlacedOrderField {
    const char* key;
    // A pointer to member names a field without needing an object, so one table serves every
    // instance. Its type admits QString members only.
    QString BVTradeConfigModel::*member;
};
// The keys are the server's spelling and often differ from the member: "moni" fills demoMode,
// "geye_rate" fills overnightRate. A member can be renamed freely, but a changed key no longer
// matches the answer.
const PlacedOrderField kPlacedOrderFields[] = {
    {"userid", &BVTradeConfigModel::userid},         {"ordersn", &BVTradeConfigModel::ordersn},
    {"createtime", &BVTradeConfigModel::createTime}, {"qhid", &BVTradeConfigModel::futureId},
    {"qhname", &BVTradeConfigModel::futureName},         {"prono", &BVTradeConfigModel::productCode},
    {"snums", &BVTradeConfigModel::snums},           {"nums", &BVTradeConfigModel::nums},
    {"stoploss", &BVTradeConfigModel::stoploss},     {"stop_profit", &BVTradeConfigModel::stopProfit},
    {"price", &BVTradeConfigModel::price},           {"jiaoyi_fee", &BVTradeConfigModel::tradingFee},
    {"discount", &BVTradeConfigModel::discount},     {"baozhengjin", &BVTradeConfigModel::marginAmount},
    {"buytype", &BVTradeConfigModel::buyType},       {"ordertype", &BVTradeConfigModel::orderType},
    {"totalprice", &BVTradeConfigModel::totalprice}, {"type", &BVTradeConfigModel::type},
    {"points", &BVTradeConfigModel::points},         {"money", &BVTradeConfigModel::money},
    {"rate", &BVTradeConfigModel::rate},             {"btype", &BVTradeConfigModel::btype},
    {"account", &BVTradeConfigModel::account},       {"descrip", &BVTradeConfigModel::descrip},
    {"agent_id", &BVTradeConfigModel::agentId},      {"geye_rate", &BVTradeConfigModel::overnightRate},
    {"geye", &BVTradeConfigModel::geye},             {"multi", &BVTradeConfigModel::multi},
    {"trading_id", &BVTradeConfigModel::tradingId},  {"before_amount", &BVTradeConfigModel::beforeAmount},
    {"after_amount", &BVTradeConfigModel::afterAmount}, {"orderid", &BVTradeConfigModel::orderid},
    {"trade_unit", &BVTradeConfigModel::tradeUnit},  {"moni", &BVTradeConfigModel::demoMode},
};
} // namespace

BVTradeConfigModel::BVTradeConfigModel(const sys::JSON& json) {
    // For the row "qhid", an answer holding "qhid": "7" sets futureId to "7". A member without a
    // row would stay empty, with no error.
    for (const PlacedOrderField& f : kPlacedOrderFields) this->*f.member = json[f.key].stringValue();
    // Read outside the table because an int member does not fit its QString pointer type.
    priceDigits = int(json[BVJSONKey::priceDigits].intValue(0));
}
