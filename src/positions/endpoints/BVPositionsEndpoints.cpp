#include "positions/endpoints/BVPositionsEndpoints.h"

#include "network/BVAPIRows.h"

#define BVAPI_ENDPOINT BVAPI_DEFINE_ENDPOINT
#include "positions/endpoints/BVPositionsEndpoints.def"
#undef BVAPI_ENDPOINT
