#pragma once

#include "rx/Scheduler.h"

#include <functional>
#include <memory>

// Asks for tracking permission once per process, after the splash has finished and only while the
// app is active: 0.5 s after the request, retried at most twice 1.0 s apart while the answer stays
// "not determined". Status values: 0 not determined, 1 restricted, 2 denied, 3 authorised.
class BVTrackingPermission {
public:
    struct Services {
        rx::SchedulerPtr mainScheduler;
        std::function<bool()> isActive;                         // the app is in front
        std::function<int()> currentStatus;                     // the system's current status
        std::function<void(std::function<void(int)>)> prompt;   // asks the system; answers the status
        // The main scheduler and the application's state. This machine has no tracking prompt:
        // it answers as a device that restricts tracking.
        static Services live();
    };
    explicit BVTrackingPermission(Services services);
    ~BVTrackingPermission() { *m_alive = false; }
    BVTrackingPermission(const BVTrackingPermission&) = delete;
    BVTrackingPermission& operator=(const BVTrackingPermission&) = delete;

    // The entry, on "splashDidFinish". While a prompt is scheduled or on screen a further call
    // adds nothing, so the user is asked once however many events arrive together.
    void request();
    // The app became active: resumes a flow that found the app inactive. An activation before the
    // flow started (during the splash) starts nothing.
    void applicationDidBecomeActive();
    bool hasRequested() const { return m_hasRequested; }
    bool isWaitingForActivation() const { return m_waitingForActivation; }
    int retryCount() const { return m_retryCount; }

    static QString statusLine(int status);

private:
    void ask();

    Services m_services;
    bool m_hasRequested = false;
    int m_retryCount = 0;
    bool m_waitingForActivation = false;
    bool m_pending = false;  // a prompt is scheduled or being asked
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
