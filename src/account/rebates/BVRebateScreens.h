#pragma once

// Registers the rebates and commission screens by class name.
namespace BVRebateScreens {
void registerScreens();
}
