#pragma once

#include <QString>
#include <optional>

namespace sys {
class JSON;
}

// One horizon of an instrument's analyst strategy. Read leniently: a key's text, or "".
struct BVTradeDetailStrategyDetailModel {
    QString id;
    QString title;
    QString time;
    QString image;
    QString darkImage;
    QString alternative;
    QString description;
    QString direction;
    QString preference;
    QString technology;

    BVTradeDetailStrategyDetailModel() = default;
    explicit BVTradeDetailStrategyDetailModel(const sys::JSON& json);
    friend bool operator==(const BVTradeDetailStrategyDetailModel&, const BVTradeDetailStrategyDetailModel&) = default;
};

// An instrument's analyst strategy for up to three horizons (the answer of "protocolStrategy").
// A horizon is present when the answer is an object holding its key, whatever the key's value.
struct BVTradeDetailStrategyModel {
    std::optional<BVTradeDetailStrategyDetailModel> INTRADAY;
    std::optional<BVTradeDetailStrategyDetailModel> ST;
    std::optional<BVTradeDetailStrategyDetailModel> MT;

    BVTradeDetailStrategyModel() = default;
    explicit BVTradeDetailStrategyModel(const sys::JSON& json);
    friend bool operator==(const BVTradeDetailStrategyModel&, const BVTradeDetailStrategyModel&) = default;
};
