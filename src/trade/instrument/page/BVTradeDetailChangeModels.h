#pragma once

// Price changes in percent over the last 5 minutes, the last 60 minutes and today.
struct BVTradeDetailChangePercentageModel {
    double changePercentage5m = 0;
    double changePercentage60m = 0;
    double changePercentageToday = 0;
    friend bool operator==(const BVTradeDetailChangePercentageModel&, const BVTradeDetailChangePercentageModel&) = default;
};

// One price window's low and high and where the current price sits between them (0 at the low).
struct BVTradeDetailChangeRangeModel {
    double lowPrice = 0;
    double highPrice = 0;
    double scale = 0;
    int priceDigits = 2;
    friend bool operator==(const BVTradeDetailChangeRangeModel&, const BVTradeDetailChangeRangeModel&) = default;
};
