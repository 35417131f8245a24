#pragma once

#include "sys/JSON.h"

namespace bvtest {

// A JSON value written as text in a test.
inline sys::JSON json(const char* text) { return sys::JSON::parse(QByteArray(text)); }

} // namespace bvtest
