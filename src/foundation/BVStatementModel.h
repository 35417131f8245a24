#pragma once

#include "sys/JSON.h"

// The legal statements and whether they changed. The app-wide store only holds it; its fields are read by the
// screens that show it and come with them. Until then the record keeps the server's object.
struct BVStatementModel {
    sys::JSON json;

    BVStatementModel() = default;
    explicit BVStatementModel(const sys::JSON& value) : json(value) {}
};
