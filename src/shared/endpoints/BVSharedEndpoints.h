#pragma once

// The shared table's endpoints: BVCase::name and BVEndpoint::name(...) for each row of BVSharedEndpoints.def.

#include "network/BVAPITable.h"

#define BVAPI_ENDPOINT BVAPI_DECLARE_ENDPOINT
#include "shared/endpoints/BVSharedEndpoints.def"
#undef BVAPI_ENDPOINT
