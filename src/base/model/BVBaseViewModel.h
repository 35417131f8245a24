#pragma once

#include "base/model/BVHasDisposeBag.h"
#include "rx/Fwd.h"

#include <memory>

class ActivityIndicator;
class ErrorTracker;

// The base of view models: two loading trackers (`loading` for the inline cover, `hudLoading` for
// the blocking overlay), an error tracker, a reload trigger the screen pushes into, and one
// header-refresh pair for screens that refresh by pulling but have no pages. View models put
// their subscriptions into disposeBag(), which ends with them.
//
// The trackers and subjects live in `d`, so that this header names the stream types only; a file
// that uses one includes its header (base/model/ActivityIndicator.h, base/model/ErrorTracker.h,
// rx/PublishSubject.h, and base/model/BVBaseRefresh.h for the refresh pair).
class BVBaseViewModel : public BVHasDisposeBag {
    struct Private;
    // Declared before the references below, which it is made before and which name its members.
    std::unique_ptr<Private> d;

public:
    struct BaseRefreshInput;
    struct BaseRefreshOutput;

    BVBaseViewModel();
    ~BVBaseViewModel() override;

    ActivityIndicator& loading;
    ActivityIndicator& hudLoading;
    ErrorTracker& error;
    rx::PublishSubject<rx::Unit>& reloadTrigger;
    const BaseRefreshInput& baseRefreshInputs;
    const BaseRefreshOutput& baserefreshOutputs;
};
