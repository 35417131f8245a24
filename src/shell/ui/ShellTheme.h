#pragma once

// Lengths of the shell's own screens (their colours are named in foundation/GlobalPicker.h).
namespace ShellTheme {

// The design width the lengths are drawn for; lengths scale with the screen width.
inline double scaled(double length, double screenWidth) { return length * screenWidth / 375.0; }

} // namespace ShellTheme
