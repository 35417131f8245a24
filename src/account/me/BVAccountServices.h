#pragma once

#include "rx/Observable.h"
#include "rx/Unit.h"

#include <functional>
#include <memory>

class BVAccountStore;
class BVFundsStore;
class BVPositionsStore;
class BVRequestService;
class BVSessionStore;
class BVToastService;

// What the me page uses of the app: requests, the stores, toasts, the scheduler of the toasts'
// short delay, the "loginSuccess" postings and what ends an account switch.
struct BVAccountServices {
    std::shared_ptr<BVRequestService> requests;
    BVSessionStore* session = nullptr;
    BVAccountStore* account = nullptr;
    BVPositionsStore* positions = nullptr;  // the account switch refills them
    BVFundsStore* funds = nullptr;
    std::shared_ptr<BVToastService> toast;
    rx::SchedulerPtr mainScheduler;
    rx::Observable<rx::Unit> loginSuccess;
    std::function<void()> switchCompleted;  // "singleCloseComplete" on the app's event bus

    static BVAccountServices live();
};
