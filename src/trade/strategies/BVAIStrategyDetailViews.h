#pragma once

#include "trade/strategies/BVAIStrategyDetailFooterView.h"
#include "trade/strategies/BVAIStrategyDetailTopView.h"
#include "trade/strategies/BVStrategyDetailScroll.h"
