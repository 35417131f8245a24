#include "account/endpoints/BVAccountEndpoints.h"

#include "network/BVAPIRows.h"

#define BVAPI_ENDPOINT BVAPI_DEFINE_ENDPOINT
#include "account/endpoints/BVAccountEndpoints.def"
#undef BVAPI_ENDPOINT
