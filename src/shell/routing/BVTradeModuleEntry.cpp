#include "shell/routing/BVTradeModuleEntry.h"

namespace {
using K = BVRouteField::Kind;
using P = BVRoutePresentation;
} // namespace

const std::vector<BVRouteEntry>& BVTradeModuleEntry::routes() {
    static const std::vector<BVRouteEntry> table{
        {"bv://trade/edit", "BVTradeEditViewController", {}, P::pushHidingBottomBar},
        {"bv://trade/add", "BVTradeAddViewController", {}, P::pushHidingBottomBar},
        {"bv://trade/product/detail", "BVTradeDetailsViewController", {{"futureId", "a"}}},
        {"bv://trade/indicator/settings", "BVIndicatorSettingsViewController", {}, P::pushHidingBottomBar},
        {"bv://trade/watch/setting/detail", "BVPriceAlertsViewController", {{"futureId", "a"}, {"showIndex", "b", K::integer}}},
        {"bv://trade/ai/strategy/detail", "BVAIStrategyDetailViewController", {{"id", "a"}}, P::pushHidingBottomBar},
        {"bv://trade/ai/strategy/over/detail", "BVAIStrategyOverDetailViewController", {{"id", "a"}}, P::pushHidingBottomBar},
        {"bv://trade/ai/strategy/introduce", "BVAIStrategyIntroduceViewController", {{"index", "a"}}, P::pushHidingBottomBar},
    };
    return table;
}

void BVTradeModuleEntry::registerRoutes() { registerRouteTable(routes()); }
