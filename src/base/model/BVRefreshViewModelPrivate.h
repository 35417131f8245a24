#pragma once

// Private data of BVRefreshViewModel, for the paged-list view models that add their own to it.
#include "base/model/BVBaseViewModelPrivate.h"
#include "base/model/BVListRefresh.h"
#include "rx/PublishSubject.h"

// A paged-list view model's private data derives from this one; the base holds it as its one d.
struct BVRefreshViewModel::Private : BVBaseViewModel::Private {
    rx::PublishSubject<rx::Unit> beginListHeader;
    rx::PublishSubject<rx::Unit> beginListFooter;
    rx::PublishSubject<rx::Unit> endListHeader;
    rx::PublishSubject<BVFooterState> endListFooter;
    const RefreshInput listRefreshInput{beginListHeader.asObserver(), beginListFooter.asObserver(), endListHeader.asObserver(),
                                        endListFooter.asObserver()};
    const RefreshOutput listRefreshOutput{beginListHeader.asObservable().asDriverOnErrorComplete(),
                                          beginListFooter.asObservable().asDriverOnErrorComplete(),
                                          endListHeader.asObservable().asDriverOnErrorComplete(),
                                          endListFooter.asObservable().asDriverOnErrorComplete()};
};
