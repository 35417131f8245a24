#pragma once

#include "foundation/keys/BVUserDefaultsKey.h"

#include <QString>
#include <optional>
#include <vector>

// Every settings key of the app, gathered from each area's key table (the shell sees every layer).
namespace BVUserDefaults {

const std::vector<BVUserDefaultsKey::Key>& allKeys();
// The key stored under exactly `raw`, if the app has one.
std::optional<BVUserDefaultsKey::Key> keyFromRawValue(const QString& raw);

} // namespace BVUserDefaults
