#pragma once

// The positions tab's margin-level sheet.
namespace BVPositionSheetScreens {
void registerScreens();
} // namespace BVPositionSheetScreens
