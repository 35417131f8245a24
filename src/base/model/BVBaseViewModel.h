#pragma once

#include "base/model/ActivityIndicator.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/model/ErrorTracker.h"
#include "rx/Rx.h"

// The base of view models: two loading trackers (`loading` for the inline cover, `hudLoading` for
// the blocking overlay), an error tracker, a reload trigger the screen pushes into, and one
// header-refresh pair for screens that refresh by pulling but have no pages. View models put
// their subscriptions into disposeBag(), which ends with them.
class BVBaseViewModel : public BVHasDisposeBag {
public:
    struct BaseRefreshInput {
        rx::Observer<rx::Unit> beginHeaderRefresh;
        rx::Observer<rx::Unit> endHeaderRefresh;
    };
    struct BaseRefreshOutput {
        rx::Driver<rx::Unit> headerRefreshRespond;
        rx::Driver<rx::Unit> endHeaderRefreshRespond;
    };

    BVBaseViewModel();
    ~BVBaseViewModel() override;

private:
    rx::PublishSubject<rx::Unit> m_beginHeaderRefresh;
    rx::PublishSubject<rx::Unit> m_endHeaderRefresh;

public:
    ActivityIndicator loading;
    ActivityIndicator hudLoading;
    ErrorTracker error;
    rx::PublishSubject<rx::Unit> reloadTrigger;
    const BaseRefreshInput baseRefreshInputs;
    const BaseRefreshOutput baserefreshOutputs;
};
