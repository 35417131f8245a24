#pragma once

#include "rx/Disposable.h"
#include "sys/Reachability.h"

#include <functional>

enum class BVNetworkStatus { noConnection, wifi, cellular, other };

// One reading of the device's network path: the platform monitor's own.
using BVNetworkPath = sys::Reachability::Path;

// The device's network reduced to four states. sys::Reachability is the app's one network
// monitor and keeps the path; this reads it and reports the changes of the four-state status.
class BVNetworkStatusManager {
public:
    // Starts the monitor following the platform on first use.
    static BVNetworkStatusManager& shared();

    static BVNetworkStatus classify(const BVNetworkPath& path);
    // Hands a path to the monitor, as the platform would.
    void handlePathUpdate(const BVNetworkPath& path);
    static BVNetworkPath currentPath();

    BVNetworkStatus currentStatus() const;
    // Called on this thread after each later change of the status (a repeat is no change); a
    // new callback replaces the one before.
    void setOnStatusChange(std::function<void(BVNetworkStatus)> callback);

private:
    BVNetworkStatusManager();

    rx::SerialDisposable m_onStatusChange;
};
