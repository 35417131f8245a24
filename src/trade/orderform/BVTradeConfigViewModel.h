#pragma once

#include "base/BVBaseViewModel.h"

// The order confirmation page's view model. The page's loading, checks and order request are
// wired through it; until then it carries the base's trackers only.
class BVTradeConfigViewModel : public BVBaseViewModel {};
