/*
 * Drives the splash screen's view model without its screen until isReady first emits.
 */
#include "AppSteps.h"

#include "rx/Rx.h"
#include "shell/startup/BVSplashViewModel.h"

namespace bench {

bool startUpLoad(qint64 timeoutMs) {
    BVSplashViewModel splash;
    rx::PublishRelay<rx::Unit> trigger;
    bool ready = false;
    rx::DisposeBag bag;
    // Subscribed before the trigger fires, as a publish relay replays nothing; an emitted false
    // counts as finished too.
    bag.insert(splash.transform({trigger.asObservable()}).isReady.subscribe([&](bool) { ready = true; }));
    trigger.accept(rx::Unit{});
    return runUntil([&ready] { return ready; }, timeoutMs);
}

} // namespace bench
