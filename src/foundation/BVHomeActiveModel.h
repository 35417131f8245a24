#pragma once

#include "sys/JSON.h"

// The activity popup of the home page. The app-wide store only holds it; its fields are read by the
// screens that show it and come with them. Until then the record keeps the server's object.
struct BVHomeActiveModel {
    sys::JSON json;

    BVHomeActiveModel() = default;
    explicit BVHomeActiveModel(const sys::JSON& value) : json(value) {}
};
