#pragma once

namespace kit {

// Layout priorities on the 1-1000 scale screens are written in. Only `required` must hold;
// every lower priority is a preference that yields to any higher one.
namespace Priority {
inline constexpr float required = 1000;
inline constexpr float high = 750;
inline constexpr float medium = 500;
inline constexpr float low = 250;
} // namespace Priority

} // namespace kit
