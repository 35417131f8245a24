#pragma once

#include <QString>

namespace sys {
class JSON;
}

// Buyers' and sellers' sentiment as the server sends it.
struct BVPriceSentimentModel {
    QString buyer;
    QString seller;

    BVPriceSentimentModel() = default;
    explicit BVPriceSentimentModel(const sys::JSON& json);
};

// One price window: its reference close, high and low.
struct BVPriceRangeTimeNodeModel {
    double close = 0;
    double max = 0;
    double min = 0;

    BVPriceRangeTimeNodeModel() = default;
    explicit BVPriceRangeTimeNodeModel(const sys::JSON& json);
};

struct BVPriceRangeModel {
    BVPriceRangeTimeNodeModel fiveMinutes;
    BVPriceRangeTimeNodeModel sixtyMinutes;
    BVPriceRangeTimeNodeModel day;

    BVPriceRangeModel() = default;
    explicit BVPriceRangeModel(const sys::JSON& json);
};

// The sentiment-and-range record ("app.future/pro_sentiment").
struct BVProtocolDetailDataModel {
    BVPriceSentimentModel buySellRatio;
    BVPriceRangeModel priceRange;

    BVProtocolDetailDataModel() = default;
    explicit BVProtocolDetailDataModel(const sys::JSON& json);
};
