#pragma once

#include "chart/model/BarRange.h"
#include "chart/model/KLineModelV2.h"

#include <functional>

// The chart's bars, stored by key type.
struct QuoteContextKey {
    using Value = QuoteList;
    QuoteContextKey() = delete;
};

// The extreme point of group `key` in the last render pass.
struct GroupExtremePointKey {
    using Value = ExtremePoint;
    int key = 0;
    std::size_t hash() const { return std::hash<int>()(key); }
    friend bool operator==(GroupExtremePointKey, GroupExtremePointKey) = default;
};
