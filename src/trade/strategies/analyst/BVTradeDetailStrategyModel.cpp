/*
 * Turns a JSON answer into a model of up to three strategy horizons, each parsed on its own, so
 * one may be missing while the others are filled.
 */
#include "trade/strategies/analyst/BVTradeDetailStrategyModel.h"

#include "sys/JSON.h"

BVTradeDetailStrategyDetailModel::BVTradeDetailStrategyDetailModel(const sys::JSON& json)
    : id(json["id"].stringValue()), title(json["title"].stringValue()), time(json["time"].stringValue()),
      image(json["image"].stringValue()), darkImage(json["darkImage"].stringValue()),
      alternative(json["alternative"].stringValue()), description(json["description"].stringValue()),
      direction(json["direction"].stringValue()), preference(json["preference"].stringValue()),
      technology(json["technology"].stringValue()) {}

namespace {
// Checks for an object before the key, so an answer that is null, an array or plain text gives no
// horizon.
std::optional<BVTradeDetailStrategyDetailModel> strategyHorizon(const sys::JSON& json, const QString& key) {
    if (!json.isObject() || !json.contains(key)) return std::nullopt;
    return BVTradeDetailStrategyDetailModel(json[key]);
}
} // namespace

BVTradeDetailStrategyModel::BVTradeDetailStrategyModel(const sys::JSON& json)
    : INTRADAY(strategyHorizon(json, QStringLiteral("INTRADAY"))), ST(strategyHorizon(json, QStringLiteral("ST"))),
      MT(strategyHorizon(json, QStringLiteral("MT"))) {}
