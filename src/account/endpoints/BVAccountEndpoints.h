#pragma once

// The account table's endpoints: BVCase::name and BVEndpoint::name(...) for each row of BVAccountEndpoints.def.

#include "network/BVAPITable.h"

#define BVAPI_ENDPOINT BVAPI_DECLARE_ENDPOINT
#include "account/endpoints/BVAccountEndpoints.def"
#undef BVAPI_ENDPOINT
