#pragma once

#include "rx/Fwd.h"

// Whether all four marked settings entries (security, market, trade, theme) were opened: the
// general-settings row of the Me page keeps its red dot until then. Follows the red-dot manager.
rx::Observable<bool> settingsRedDotsAllSeen();
