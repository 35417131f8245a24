#pragma once

#include "base/model/BVBaseViewModel.h"
#include "base/model/BVFooterState.h"
#include "rx/Rx.h"

// The base of paged-list view models. The screen pushes pulls of the header and asks of the
// footer into refreshInputs; the view model loads on headerRefreshRespond (first page) and
// footerRefreshRespond (next page), then pushes the ends, the footer's with the state that
// follows from the page. This pair is separate from the base class's header pair.
class BVRefreshViewModel : public BVBaseViewModel {
public:
    struct RefreshInput {
        rx::Observer<rx::Unit> beginHeaderRefresh;
        rx::Observer<rx::Unit> beginFooterRefresh;
        rx::Observer<rx::Unit> endHeaderRefresh;
        rx::Observer<BVFooterState> endFooterRefresh;
    };
    struct RefreshOutput {
        rx::Driver<rx::Unit> headerRefreshRespond;
        rx::Driver<rx::Unit> footerRefreshRespond;
        rx::Driver<rx::Unit> endHeaderRefreshRespond;
        rx::Driver<BVFooterState> endFooterRefreshRespond;
    };

    BVRefreshViewModel();

protected:
    // For a subclass with data of its own (see BVBaseViewModel).
    explicit BVRefreshViewModel(std::shared_ptr<Private> data);

private:
    rx::PublishSubject<rx::Unit> m_beginHeaderRefresh;
    rx::PublishSubject<rx::Unit> m_beginFooterRefresh;
    rx::PublishSubject<rx::Unit> m_endHeaderRefresh;
    rx::PublishSubject<BVFooterState> m_endFooterRefresh;

public:
    const RefreshInput refreshInputs;
    const RefreshOutput refreshOutputs;
};
