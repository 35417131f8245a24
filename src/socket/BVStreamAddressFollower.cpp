#include "socket/BVStreamAddressFollower.h"

#include "network/BVAPI.h"
#include "network/BVRequestService.h"
#include "network/BVResponseRecords.h"
#include "network/keys/BVNetworkNotificationNames.h"
#include "rx/MainScheduler.h"
#include "rx/Rx.h"
#include "socket/BVSocketAddress.h"
#include "socket/BVSocketManager.h"
#include "socket/endpoints/BVSocketEndpoints.h"
#include "sys/JSON.h"
#include "sys/NotificationCenter.h"

#include <QDebug>
#include <mutex>
#include <vector>

struct BVStreamAddressFollower::Private : std::enable_shared_from_this<Private> {
    std::shared_ptr<BVRequestService> requests;
    std::mutex mutex;
    std::vector<std::weak_ptr<BVSocketManager>> connections;
    rx::SerialDisposable asking;
    sys::NotificationCenter::ObserverId moved = 0;

    // Queued on the main thread, where the request manager runs, and never run inline: a move of
    // the base address is told from inside the manager's handling of a result, which a new
    // request of ours must not meet half-way.
    void askLater() {
        rx::MainScheduler::instance()->scheduleAfter(rx::Duration(0), [weak = weak_from_this()] {
            if (auto self = weak.lock()) self->ask();
        });
    }

    void ask() {
        asking.set(requests->requestJSON(BVEndpoint::socketConfig())
                       .subscribe(
                           [weak = weak_from_this()](const sys::JSON& answer) {
                               if (auto self = weak.lock()) self->answered(BVSocketModel(answer));
                           },
                           [](const rx::Error&) {}));
    }

    void answered(const BVSocketModel& address) {
        if (address.ip.isEmpty() || socketAddress() == address) return;
        qInfo().noquote() << QStringLiteral("🔄 [socket] stream address now %1://%2:%3")
                                 .arg(address.protocolType, address.ip, address.port);
        setSocketAddress(address);
        std::vector<std::shared_ptr<BVSocketManager>> live;
        {
            std::lock_guard lock(mutex);
            std::erase_if(connections, [](const std::weak_ptr<BVSocketManager>& c) { return c.expired(); });
            for (const auto& c : connections)
                if (auto connection = c.lock()) live.push_back(connection);
        }
        for (const auto& connection : live) connection->addressChanged();
    }
};

BVStreamAddressFollower& BVStreamAddressFollower::shared() {
    static BVStreamAddressFollower* follower = new BVStreamAddressFollower(BVRequestService::app());
    return *follower;
}

BVStreamAddressFollower::BVStreamAddressFollower(std::shared_ptr<BVRequestService> requests)
    : d(std::make_shared<Private>()) {
    d->requests = std::move(requests);
    d->moved = sys::NotificationCenter::defaultCenter().addObserver(
        BVNotificationName::baseURLDidChange, [weak = std::weak_ptr<Private>(d)](const sys::Notification&) {
            if (auto self = weak.lock()) self->askLater();
        });
}

BVStreamAddressFollower::~BVStreamAddressFollower() {
    sys::NotificationCenter::defaultCenter().removeObserver(d->moved);
    d->asking.dispose();
}

void BVStreamAddressFollower::follow(const std::shared_ptr<BVSocketManager>& connection) {
    {
        std::lock_guard lock(d->mutex);
        d->connections.push_back(connection);
    }
    connection->onReconnectsSpent = [weak = std::weak_ptr<Private>(d)] {
        if (auto self = weak.lock()) self->askLater();
    };
}
