/*
 * Defines the home endpoints by expanding the rows of BVHomeEndpoints.def, which the header
 * expands into declarations.
 */
#include "home/endpoints/BVHomeEndpoints.h"

#include "network/BVAPIRows.h"

#define BVAPI_ENDPOINT BVAPI_DEFINE_ENDPOINT
#include "home/endpoints/BVHomeEndpoints.def"
#undef BVAPI_ENDPOINT
