#pragma once

#include "shell/routing/BVRouteTable.h"

// The trade area's routes.
struct BVTradeModuleEntry {
    static const std::vector<BVRouteEntry>& routes();
    static void registerRoutes();
};
