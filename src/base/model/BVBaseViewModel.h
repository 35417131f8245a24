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
//
// A view model with data of its own adds no pointer of its own: its `Private` derives from this
// class's (base/model/BVBaseViewModelPrivate.h), it hands that in through the protected
// constructor, and it reaches its part through its `Private* d_func() const`, or through
// `sharedD<Private>()` where a closure keeps a shared or weak hold of it.
class BVBaseViewModel : public BVHasDisposeBag {
public:
    struct BaseRefreshInput;
    struct BaseRefreshOutput;

    BVBaseViewModel();
    ~BVBaseViewModel() override;

protected:
    struct Private;
    explicit BVBaseViewModel(std::shared_ptr<Private> data);

    Private* viewModelPrivate() const { return d.get(); }
    // `d` as the subclass's Private (its .cpp, where Part is complete, instantiates it).
    template <class Part>
    std::shared_ptr<Part> sharedD() const {
        return std::static_pointer_cast<Part>(d);
    }

private:
    // Declared before the references below, which it is made before and which name its members.
    std::shared_ptr<Private> d;

public:
    ActivityIndicator& loading;
    ActivityIndicator& hudLoading;
    ErrorTracker& error;
    rx::PublishSubject<rx::Unit>& reloadTrigger;
    const BaseRefreshInput& baseRefreshInputs;
    const BaseRefreshOutput& baserefreshOutputs;
};
