#pragma once

#include <QVariant>
#include <map>

namespace BVUserDefaultsKey { class Key; }

// The settings that have a default value, registered by every tab shell as it loads.
namespace BVStorageDefaults {

const std::map<BVUserDefaultsKey::Key, QVariant>& table();
// Registers the table in the settings store's in-memory defaults.
void registerAll();

} // namespace BVStorageDefaults
