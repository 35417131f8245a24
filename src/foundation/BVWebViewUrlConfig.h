#pragma once

#include "sys/JSON.h"

// Addresses of the information web pages. The app-wide store only holds it; its fields are read by the
// screens that show it and come with them. Until then the record keeps the server's object.
struct BVWebViewUrlConfig {
    sys::JSON json;

    BVWebViewUrlConfig() = default;
    explicit BVWebViewUrlConfig(const sys::JSON& value) : json(value) {}
};
