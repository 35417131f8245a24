#pragma once

// The trade table's endpoints: BVCase::name and BVEndpoint::name(...) for each row of BVTradeEndpoints.def.

#include "network/BVAPITable.h"

#define BVAPI_ENDPOINT BVAPI_DECLARE_ENDPOINT
#include "trade/endpoints/BVTradeEndpoints.def"
#undef BVAPI_ENDPOINT
