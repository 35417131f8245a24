#include "foundation/screens/BVTradeScreenNames.h"
#include "shell/routing/BVTradeModuleEntry.h"


namespace {
using K = BVRouteField::Kind;
using P = BVRoutePresentation;
} // namespace

const std::vector<BVRouteEntry>& BVTradeModuleEntry::routes() {
    namespace screen = BVScreenName;
    static const std::vector<BVRouteEntry> table{
        {"bv://trade/edit", screen::tradeEdit, {}, P::pushHidingBottomBar},
        {"bv://trade/add", screen::tradeAdd, {}, P::pushHidingBottomBar},
        {"bv://trade/product/detail", screen::tradeDetails, {{"futureId", "a"}}},
        {"bv://trade/indicator/settings", screen::indicatorSettings, {}, P::pushHidingBottomBar},
        {"bv://trade/watch/setting/detail", screen::priceAlerts, {{"futureId", "a"}, {"showIndex", "b", K::integer}}},
        {"bv://trade/ai/strategy/detail", screen::aiStrategyDetail, {{"id", "a"}}, P::pushHidingBottomBar},
        {"bv://trade/ai/strategy/over/detail", screen::aiStrategyOverDetail, {{"id", "a"}}, P::pushHidingBottomBar},
        {"bv://trade/ai/strategy/introduce", screen::aiStrategyIntroduce, {{"index", "a"}}, P::pushHidingBottomBar},
    };
    return table;
}

void BVTradeModuleEntry::registerRoutes() { registerRouteTable(routes()); }
