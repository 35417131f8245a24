#pragma once

#include "base/model/BVBaseViewModel.h"
#include "rx/Fwd.h"

// The base of paged-list view models. The screen pushes pulls of the header and asks of the
// footer into refreshInputs; the view model loads on headerRefreshRespond (first page) and
// footerRefreshRespond (next page), then pushes the ends, the footer's with the state that
// follows from the page. This pair is separate from the base class's header pair.
//
// The pair's subjects live in `d`, so that this header names the stream types only; a file that
// uses the pair includes base/model/BVListRefresh.h. A subclass with data of its own derives its
// `Private` from this class's (base/model/BVRefreshViewModelPrivate.h).
class BVRefreshViewModel : public BVBaseViewModel {
public:
    struct RefreshInput;
    struct RefreshOutput;

    BVRefreshViewModel();
    ~BVRefreshViewModel() override;

protected:
    struct Private;
    // For a subclass with data of its own (see BVBaseViewModel).
    explicit BVRefreshViewModel(std::shared_ptr<Private> data);

public:
    const RefreshInput& refreshInputs;
    const RefreshOutput& refreshOutputs;
};
