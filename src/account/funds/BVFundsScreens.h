#pragma once

// Registers the funds screens by class name: the funds details, their funds changes page and a
// funds change's detail.
namespace BVFundsScreens {
void registerScreens();
}
