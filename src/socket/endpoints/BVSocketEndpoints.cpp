#include "socket/endpoints/BVSocketEndpoints.h"

#include "network/BVAPIRows.h"

#define BVAPI_ENDPOINT BVAPI_DEFINE_ENDPOINT
#include "socket/endpoints/BVSocketEndpoints.def"
#undef BVAPI_ENDPOINT
