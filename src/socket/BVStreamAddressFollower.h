#pragma once

#include <memory>

class BVRequestService;
class BVSocketManager;

// Keeps the streams on the broker that REST uses. The stream address comes from the server in use
// (its socket configuration); when the REST base address moves to another server, and when a
// stream has spent its reconnections, the address is asked for again (the request manager fails
// over as for any read), and an address that differs from the stored one is stored and tried at
// once by every stream that is down.
class BVStreamAddressFollower {
public:
    // The app's, over the request manager.
    static BVStreamAddressFollower& shared();
    explicit BVStreamAddressFollower(std::shared_ptr<BVRequestService> requests);
    ~BVStreamAddressFollower();

    // Follows for as long as the connection lives. A newer ask for the address replaces one still
    // waiting for its answer.
    void follow(const std::shared_ptr<BVSocketManager>& connection);

private:
    struct Private;
    std::shared_ptr<Private> d;
};
