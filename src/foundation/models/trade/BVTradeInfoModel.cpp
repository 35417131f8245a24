/*
 * Decodes the order-entry data and the margin warning levels. Plain text fields are filled by a
 * loop over a table that pairs a member with its server key, while the lot presets and the price
 * decimals need conversion and are set after it.
 */
#include "foundation/models/trade/BVTradeInfoModel.h"

#include "foundation/formatting/Rounding.h"
#include "foundation/keys/BVJSONKey.h"
#include "sys/JSON.h"

#include <limits>

namespace {

// A pointer to a QString member with its key, so one loop can assign every field.
struct TradeInfoTextField {
    QString BVTradeInfoModel::*member;
    const char* key;
};

// A new plain text field needs its member in the header and a row here; without the row it stays
// empty.
const TradeInfoTextField kTradeInfoTextFields[] = {
    {&BVTradeInfoModel::id, "id"},
    {&BVTradeInfoModel::name, "name"},
    {&BVTradeInfoModel::productCode, "prono"},
    {&BVTradeInfoModel::quoteCode, "hq_prono"},
    {&BVTradeInfoModel::feature, "feature"},
    {&BVTradeInfoModel::rate, "rate"},
    {&BVTradeInfoModel::multi, "multi"},
    {&BVTradeInfoModel::defaultMulti, "default_multi"},
    {&BVTradeInfoModel::takeProfit, "zhiying"},
    {&BVTradeInfoModel::stopLoss, "zhisun"},
    {&BVTradeInfoModel::minNums, "min_nums"},
    {&BVTradeInfoModel::unitPrice, "unit_price"},
    {&BVTradeInfoModel::limitNums, "limit_nums"},
    {&BVTradeInfoModel::unitNum, "unit_num"},
    {&BVTradeInfoModel::charge, "charge"},
    {&BVTradeInfoModel::contractUnit, "contract_unit"},
};

} // namespace

// The bounds are checked before narrowing to int, so "3000000000" gives 2 and not a wrapped value,
// while "3" gives 3. A text starting with "+-" is turned away before the conversion sees it.
int tradeInfoPriceDecimals(const QString& text) {
    if (text.startsWith(QLatin1String("+-"))) return 2;
    const std::optional<qint64> value = strictInteger(text);
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max()) return 2;
    return int(*value);
}

BVTradeInfoModel::BVTradeInfoModel(const sys::JSON& json) {
    for (const TradeInfoTextField& field : kTradeInfoTextFields) this->*field.member = json[field.key].stringValue();
    // Empty parts are kept: "1,,5" gives three presets, the middle one empty.
    buyNums = json["buy_nums"].stringValue().split(QLatin1Char(','));
    priceDigits = tradeInfoPriceDecimals(json[BVJSONKey::priceDigits].stringValue());
}

BVTradeMarginLevelModel::BVTradeMarginLevelModel(const sys::JSON& json)
    : marginLevel(json["bzj_rate"].stringValue()), tipsRate(json["tips_rate"].stringValue()) {}
