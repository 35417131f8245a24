#pragma once

#include "shell/routing/BVRouteTable.h"

// The positions area's routes: its three order details, registered by the launch after the trade routes.
struct BVPositionModuleEntry {
    static const std::vector<BVRouteEntry>& routes();
    static void registerRoutes();
};
