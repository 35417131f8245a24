#pragma once

#include "base/model/BVFooterState.h"
#include "base/model/BVRefreshViewModel.h"
#include "rx/Driver.h"
#include "rx/Observer.h"
#include "rx/Unit.h"

// The refresh pair of a paged list's view model: the screen tells it that a pull began or the
// footer asked for more, the view model tells when each ends (the footer with its next state), and
// reads back when to load.
struct BVRefreshViewModel::RefreshInput {
    rx::Observer<rx::Unit> beginHeaderRefresh;
    rx::Observer<rx::Unit> beginFooterRefresh;
    rx::Observer<rx::Unit> endHeaderRefresh;
    rx::Observer<BVFooterState> endFooterRefresh;
};

struct BVRefreshViewModel::RefreshOutput {
    rx::Driver<rx::Unit> headerRefreshRespond;
    rx::Driver<rx::Unit> footerRefreshRespond;
    rx::Driver<rx::Unit> endHeaderRefreshRespond;
    rx::Driver<BVFooterState> endFooterRefreshRespond;
};
