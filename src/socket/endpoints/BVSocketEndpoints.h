#pragma once

// The socket table's endpoints: BVCase::name and BVEndpoint::name(...) for each row of BVSocketEndpoints.def.

#include "network/BVAPITable.h"

#define BVAPI_ENDPOINT BVAPI_DECLARE_ENDPOINT
#include "socket/endpoints/BVSocketEndpoints.def"
#undef BVAPI_ENDPOINT
