#pragma once

#include "rx/Fwd.h"

#include <memory>

class BVRequestService;
class BVSessionStore;
class BVToastService;
namespace sys {
class NotificationCenter;
}

// What the message screens use of the app: requests, the signed-in user's record (its unread
// count), toasts, the scheduler of the toasts shown a moment later and the app-wide event bus (the
// theme's changes, which rebuild a document).
struct BVMessageServices {
    std::shared_ptr<BVRequestService> requests;
    BVSessionStore* session = nullptr;
    std::shared_ptr<BVToastService> toast;
    rx::SchedulerPtr mainScheduler;
    sys::NotificationCenter* notifications = nullptr;
    static BVMessageServices live();
};
