#pragma once

#include "shell/routing/BVRouteTable.h"

// The three position routes that the launch registers itself, between the trade and home routes.
struct BVPositionRoutes {
    static const std::vector<BVRouteEntry>& routes();
    static void registerRoutes();
};
