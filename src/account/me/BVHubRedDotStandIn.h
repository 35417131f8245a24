#pragma once

#include "rx/Fwd.h"

// STAND-IN until the general settings' red-dot manager (BVHubRedDotManager) lands: whether all
// four settings red-dot flags (security, market, trade, theme) are set. It answers "not all" once,
// so the general-settings row keeps its dot.
rx::Observable<bool> settingsRedDotsAllSeen();
