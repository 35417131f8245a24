#pragma once

#include "sys/Reachability.h"

#include <functional>
#include <mutex>

enum class BVNetworkStatus { noConnection, wifi, cellular, other };

// One reading of the device's network path: the platform monitor's own.
using BVNetworkPath = sys::Reachability::Path;

// Reduces the device's network to one of four states and reports each change once. The shared
// instance follows sys::Reachability, the app's one network monitor, from its first use on.
class BVNetworkStatusManager {
public:
    static BVNetworkStatusManager& shared();
    // An instance that only changes through handlePathUpdate (for tests and for other sources).
    BVNetworkStatusManager() = default;

    static BVNetworkStatus classify(const BVNetworkPath& path);
    // Classifies the path; on a change stores it and then calls the change callback on this thread.
    void handlePathUpdate(const BVNetworkPath& path);
    // The monitor's current path.
    static BVNetworkPath currentPath();

    BVNetworkStatus currentStatus() const;
    void setOnStatusChange(std::function<void(BVNetworkStatus)> callback);

private:
    void followSystem();

    mutable std::recursive_mutex mutex_;
    BVNetworkStatus status_ = BVNetworkStatus::noConnection;
    std::function<void(BVNetworkStatus)> onStatusChange_;
};
