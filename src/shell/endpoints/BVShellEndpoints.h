#pragma once

// The shell table's endpoints: BVCase::name and BVEndpoint::name(...) for each row of BVShellEndpoints.def.

#include "network/BVAPITable.h"

#define BVAPI_ENDPOINT BVAPI_DECLARE_ENDPOINT
#include "shell/endpoints/BVShellEndpoints.def"
#undef BVAPI_ENDPOINT
