#pragma once

// The home table's endpoints: BVCase::name and BVEndpoint::name(...) for each row of BVHomeEndpoints.def.

#include "network/BVAPITable.h"

#define BVAPI_ENDPOINT BVAPI_DECLARE_ENDPOINT
#include "home/endpoints/BVHomeEndpoints.def"
#undef BVAPI_ENDPOINT
