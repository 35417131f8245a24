#pragma once

#include "rx/Fwd.h"

#include <memory>

class BVRequestService;
class BVSessionStore;
class BVToastService;

// What the message screens use of the app: requests, the signed-in user's record (its unread
// count), toasts and the scheduler of the toasts shown a moment later.
struct BVMessageServices {
    std::shared_ptr<BVRequestService> requests;
    BVSessionStore* session = nullptr;
    std::shared_ptr<BVToastService> toast;
    rx::SchedulerPtr mainScheduler;
    static BVMessageServices live();
};
