#pragma once

#include "sys/JSON.h"

// The announcement popup of the home page. The app-wide store only holds it; its fields are read by the
// screens that show it and come with them. Until then the record keeps the server's object.
struct BVAfficheModel {
    sys::JSON json;

    BVAfficheModel() = default;
    explicit BVAfficheModel(const sys::JSON& value) : json(value) {}
};
