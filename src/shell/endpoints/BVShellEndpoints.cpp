#include "shell/endpoints/BVShellEndpoints.h"

#include "network/BVAPIRows.h"

#define BVAPI_ENDPOINT BVAPI_DEFINE_ENDPOINT
#include "shell/endpoints/BVShellEndpoints.def"
#undef BVAPI_ENDPOINT
