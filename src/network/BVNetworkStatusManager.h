#pragma once

#include <functional>
#include <mutex>

enum class BVNetworkStatus { noConnection, wifi, cellular, other };

// One reading of the device's network path.
struct BVNetworkPath {
    bool satisfied = false;
    bool usesWifi = false;
    bool usesCellular = false;
};

// Follows the device's network and reduces it to one of four states; reports each change once.
// The shared instance follows the system's network information from its first use on.
class BVNetworkStatusManager {
public:
    static BVNetworkStatusManager& shared();
    // An instance that only changes through handlePathUpdate (for tests and for other sources).
    BVNetworkStatusManager() = default;

    static BVNetworkStatus classify(const BVNetworkPath& path);
    // Classifies the path; on a change stores it and then calls the change callback on this thread.
    void handlePathUpdate(const BVNetworkPath& path);
    // The system's current path (unsatisfied when no network information is available).
    static BVNetworkPath currentPath();

    BVNetworkStatus currentStatus() const;
    void setOnStatusChange(std::function<void(BVNetworkStatus)> callback);

private:
    void followSystem();

    mutable std::recursive_mutex mutex_;
    BVNetworkStatus status_ = BVNetworkStatus::noConnection;
    std::function<void(BVNetworkStatus)> onStatusChange_;
};
