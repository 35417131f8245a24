#pragma once

// What the flash list's rows, header and screen share.
namespace BVHomeBreakingParts {

// The card's corners (the header's top ones, the last row's bottom ones); not scaled.
inline constexpr double kFlashCardCorner = 16;

} // namespace BVHomeBreakingParts
