#pragma once

// Registers the security centre: bindings, two-step verification, devices and account closing by class name.
namespace BVSecurityScreens {
void registerScreens();
}
