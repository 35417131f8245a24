#pragma once

namespace BVTradePanelSlots {
// Puts the panels in their places on the instrument page.
void install();
} // namespace BVTradePanelSlots
