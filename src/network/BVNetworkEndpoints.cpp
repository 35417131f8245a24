/*
 * Expands each row of the endpoint table into its definition.
 */
#include "network/BVNetworkEndpoints.h"

#include "network/BVAPIRows.h"

#define BVAPI_ENDPOINT BVAPI_DEFINE_ENDPOINT
#include "network/BVNetworkEndpoints.def"
#undef BVAPI_ENDPOINT
