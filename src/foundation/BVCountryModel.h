#pragma once

#include "sys/JSON.h"

// A country with its dialling code. The app-wide store only holds it; its fields are read by the
// screens that show it and come with them. Until then the record keeps the server's object.
struct BVCountryModel {
    sys::JSON json;

    BVCountryModel() = default;
    explicit BVCountryModel(const sys::JSON& value) : json(value) {}
};
