/*
 * Turns each row of the shared endpoint table into its definition, matching the declaration the
 * header makes from the same row.
 */
#include "shared/endpoints/BVSharedEndpoints.h"

#include "network/BVAPIRows.h"

#define BVAPI_ENDPOINT BVAPI_DEFINE_ENDPOINT
#include "shared/endpoints/BVSharedEndpoints.def"
#undef BVAPI_ENDPOINT
