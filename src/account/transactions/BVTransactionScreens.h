#pragma once

// Registers the transaction details page and its records by class name.
namespace BVTransactionScreens {
void registerScreens();
}
