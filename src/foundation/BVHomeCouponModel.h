#pragma once

#include "sys/JSON.h"

// The coupon popup of the home page. The app-wide store only holds it; its fields are read by the
// screens that show it and come with them. Until then the record keeps the server's object.
struct BVHomeCouponModel {
    sys::JSON json;

    BVHomeCouponModel() = default;
    explicit BVHomeCouponModel(const sys::JSON& value) : json(value) {}
};
