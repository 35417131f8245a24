#pragma once

// Private data of BVRecordPagesViewModel, for the record lists that add their own to it.
#include "account/funds/BVRecordPagesViewModel.h"
#include "base/model/BVRefreshViewModelPrivate.h"
#include "rx/BehaviorRelay.h"

#include <QtGlobal>

// The rows shown, the server's total, the last page shown, and whether a pull is under way (its
// spinner ends with the next load's end, the pull's own or that of the newer load that took its
// place).
struct BVRecordPagesCounts {
    qsizetype shown = 0;
    qsizetype total = 0;
    int page = 1;
    bool pulling = false;
};

// A record list's private data derives from this one; the base holds it as its one d.
struct BVRecordPagesViewModel::Private : BVRefreshViewModel::Private {
    rx::BehaviorRelay<BVRecordPagesCounts> counts{BVRecordPagesCounts()};
};
