#pragma once

#include "shell/routing/BVRouteTable.h"

#include <QUrl>
#include <functional>

// The home area's routes: the tab switch, the web pages, strategy reports, the economic calendar,
// the activity pages, and the calendar and news details.
struct BVHomeModuleEntry {
    // The routes that push a screen; "bv://page/root" and "bv://page/external/open" are handled
    // apart.
    static const std::vector<BVRouteEntry>& routes();
    static void registerRoutes();

    // Opens an address outside the app (the desktop's handler); replaced in tests.
    using ExternalOpener = std::function<bool(const QUrl&)>;
    static void setExternalOpener(ExternalOpener opener);
};
