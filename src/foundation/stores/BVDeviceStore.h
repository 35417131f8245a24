#pragma once

#include "rx/Fwd.h"

#include <memory>

class MotionManager;

// What the device reports while the app runs: whether it lies screen down, from the motion
// sensor (nothing starts without an accelerometer). The relay tells its observers on the
// sensor's thread, which stands for the main queue.
class BVDeviceStore {
public:
    static BVDeviceStore& shared();
    // A store of its own over the given sensor, for tests; the app uses shared().
    explicit BVDeviceStore(std::shared_ptr<MotionManager> motionManager);
    ~BVDeviceStore();
    BVDeviceStore(const BVDeviceStore&) = delete;
    BVDeviceStore& operator=(const BVDeviceStore&) = delete;

    const rx::BehaviorRelay<bool>& screenDownObserver() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
