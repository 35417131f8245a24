#pragma once

// The positions table's endpoints: BVCase::name and BVEndpoint::name(...) for each row of BVPositionsEndpoints.def.

#include "network/BVAPITable.h"

#define BVAPI_ENDPOINT BVAPI_DECLARE_ENDPOINT
#include "positions/endpoints/BVPositionsEndpoints.def"
#undef BVAPI_ENDPOINT
