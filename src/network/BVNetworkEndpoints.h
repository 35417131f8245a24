#pragma once

// The network table's endpoints: BVCase::name and BVEndpoint::name(...) for each row of BVNetworkEndpoints.def.

#include "network/BVAPITable.h"

#define BVAPI_ENDPOINT BVAPI_DECLARE_ENDPOINT
#include "network/BVNetworkEndpoints.def"
#undef BVAPI_ENDPOINT
