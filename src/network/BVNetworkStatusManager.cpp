/*
 * Sorts the platform monitor's path into one of four states and reports changes of that state. No
 * path is stored here: reads and updates both go to sys::Reachability, so a handed-in path also
 * reaches the monitor's other followers. The constructor starts the notifier.
 */
#include "network/BVNetworkStatusManager.h"

#include "rx/Observable.h"

BVNetworkStatusManager& BVNetworkStatusManager::shared() {
    // Never released: the monitor it follows lives as long as the process.
    static BVNetworkStatusManager* manager = new BVNetworkStatusManager;
    return *manager;
}

BVNetworkStatusManager::BVNetworkStatusManager() { sys::Reachability::shared().startNotifier(); }

BVNetworkStatus BVNetworkStatusManager::classify(const BVNetworkPath& path) {
    // The order decides: a path with both Wi-Fi and cellular counts as wifi, and an unsatisfied
    // one as noConnection whatever it uses.
    if (!path.satisfied) return BVNetworkStatus::noConnection;
    if (path.usesWifi) return BVNetworkStatus::wifi;
    if (path.usesCellular) return BVNetworkStatus::cellular;
    return BVNetworkStatus::other;
}

void BVNetworkStatusManager::handlePathUpdate(const BVNetworkPath& path) { sys::Reachability::shared().setPath(path); }

BVNetworkPath BVNetworkStatusManager::currentPath() { return sys::Reachability::shared().path(); }

BVNetworkStatus BVNetworkStatusManager::currentStatus() const { return classify(currentPath()); }

void BVNetworkStatusManager::setOnStatusChange(std::function<void(BVNetworkStatus)> callback) {
    // An empty callback ends the reporting.
    if (!callback) {
        m_onStatusChange.set(rx::Disposable());
        // Repeats are dropped before the first is skipped: wifi, wifi, cellular reports only
        // cellular.
        return;
    }
    // The path now is no change: only the later ones are reported.
    m_onStatusChange.set(sys::Reachability::shared()
                             .pathUpdates()
                             .map(&BVNetworkStatusManager::classify)
                             .distinctUntilChanged()
                             .skip(1)
                             .subscribe(std::move(callback)));
}
