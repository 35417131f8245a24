#pragma once

#include "base/recordfilter/BVDetailOrderFilterViewModel.h"

// The history's order panel: status ("" all, "2" closed, "-1" cancelled) and side ("" all, "1"
// buy, "2" sell), titled "订单" while both stay on "全部".
BVDetailOrderFilterConfig historyOrderFilterConfig();
