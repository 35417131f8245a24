#pragma once

// The identity verification screens that routes and other screens open by name.
namespace BVKycScreens {
void registerScreens();
}
