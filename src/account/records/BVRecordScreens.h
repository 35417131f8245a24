#pragma once

// Registers the deposit and withdrawal record pages and their details by class name.
namespace BVRecordScreens {
void registerScreens();
}
