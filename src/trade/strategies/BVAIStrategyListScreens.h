#pragma once

#include "trade/strategies/BVAIStrategyListScreenCore.h"
#include "trade/strategies/BVAIStrategyNowViewController.h"
#include "trade/strategies/BVAIStrategyOverViewController.h"
