#pragma once

#include <chrono>

namespace rx {

// Every delay, period and timeout of the stream layer is given in milliseconds.
using Duration = std::chrono::milliseconds;
// A point on a scheduler's clock: milliseconds since that clock's origin (the Unix epoch for the
// real schedulers' time of day, an arbitrary origin for their monotonic clock, zero for a fresh
// virtual-time scheduler).
using TimePoint = std::chrono::milliseconds;

// The real schedulers' monotonic clock (the steady clock, in milliseconds).
TimePoint steadyNow();

} // namespace rx
