#include "socket/BVStreamAddressFollower.h"

#include "network/BVAPI.h"
#include "network/BVRecordRequests.h"
#include "network/BVRequestService.h"
#include "network/BVResponseRecords.h"
#include "network/keys/BVNetworkNotificationNames.h"
#include "rx/MainScheduler.h"
#include "rx/Rx.h"
#include "socket/BVSocketAddress.h"
#include "socket/BVSocketManager.h"
#include "socket/endpoints/BVSocketEndpoints.h"
#include "sys/NotificationCenter.h"

#include <QDebug>
#include <mutex>
#include <vector>

struct BVStreamAddressFollower::Private {
    std::shared_ptr<BVRequestService> requests;
    std::mutex mutex;
    std::vector<std::weak_ptr<BVSocketManager>> connections;
    rx::PublishRelay<rx::Unit> spent;  // a stream spent its reconnections (from any thread)
    rx::DisposeBag bag;  // last, so that it ends first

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
    const auto requestService = d->requests;
    // The base address moved, or a stream spent its reconnections: the address is asked for on the
    // main thread, where the request manager runs, at a later turn, never inline (a move is told
    // from inside the manager's handling of a result, which a new request must not meet half-way).
    // A newer ask abandons one still waiting; a failure changes nothing.
    d->bag.insert(rx::merge(sys::NotificationCenter::defaultCenter().observe(BVNotificationName::baseURLDidChange).mapToUnit(), d->spent.asObservable())
                      .delay(rx::Duration(0), rx::MainScheduler::instance())
                      .flatMapLatest([requestService](const rx::Unit&) {
                          return requestRecord<BVSocketModel>(*requestService, BVEndpoint::socketConfig()).asObservable()
                              .catchError([](const rx::Error&) { return rx::empty<BVSocketModel>(); });
                      })
                      .subscribe([self = d.get()](const BVSocketModel& address) { self->answered(address); }));
}

BVStreamAddressFollower::~BVStreamAddressFollower() = default;

void BVStreamAddressFollower::follow(const std::shared_ptr<BVSocketManager>& connection) {
    {
        std::lock_guard lock(d->mutex);
        d->connections.push_back(connection);
    }
    connection->onReconnectsSpent = [spent = d->spent] { spent.accept(rx::Unit()); };
}
