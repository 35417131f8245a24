#pragma once

#include "shell/routing/BVRouteTable.h"

// The account area's routes (the me tab and everything reached from it).
struct BVAccountModuleEntry {
    static const std::vector<BVRouteEntry>& routes();
    static void registerRoutes();
};
