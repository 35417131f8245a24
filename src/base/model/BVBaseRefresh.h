#pragma once

#include "base/model/BVBaseViewModel.h"
#include "rx/Driver.h"
#include "rx/Observer.h"
#include "rx/Unit.h"

// The header-refresh pair of every view model: the screen tells it that a pull began or ended,
// and reads back when to start refreshing and when to end the header's spinner.
struct BVBaseViewModel::BaseRefreshInput {
    rx::Observer<rx::Unit> beginHeaderRefresh;
    rx::Observer<rx::Unit> endHeaderRefresh;
};

struct BVBaseViewModel::BaseRefreshOutput {
    rx::Driver<rx::Unit> headerRefreshRespond;
    rx::Driver<rx::Unit> endHeaderRefreshRespond;
};
