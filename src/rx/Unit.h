#pragma once

namespace rx {

// The value of streams whose events carry nothing (taps, triggers).
struct Unit {
    friend constexpr bool operator==(Unit, Unit) { return true; }
};

} // namespace rx
