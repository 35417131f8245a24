#pragma once

// The design lengths that many screens share, in design points for the 375-point phone (scaled where
// used, as every design length). A style struct names one of these where its length is the shared
// value, and writes its own number where the design gives that screen a length of its own.
namespace Design {

// Content from the sides of its page, sheet or card.
inline constexpr double sideInset = 16;
// A full-width button of a page or sheet.
inline constexpr double buttonHeight = 44;

// The font steps, smallest first.
inline constexpr double captionFont = 12;
inline constexpr double bodyFont = 14;
inline constexpr double subtitleFont = 16;
inline constexpr double titleFont = 18;

} // namespace Design
