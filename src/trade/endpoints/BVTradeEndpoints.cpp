/*
 * Turns each row of the endpoint table into its definition.
 */
#include "trade/endpoints/BVTradeEndpoints.h"

#include "network/BVAPIRows.h"

#define BVAPI_ENDPOINT BVAPI_DEFINE_ENDPOINT
#include "trade/endpoints/BVTradeEndpoints.def"
#undef BVAPI_ENDPOINT
