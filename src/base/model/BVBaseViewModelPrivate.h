#pragma once

// Private data of BVBaseViewModel, for the view models that add their own to it.
#include "base/model/ActivityIndicator.h"
#include "base/model/BVBaseRefresh.h"
#include "base/model/BVBaseViewModel.h"
#include "base/model/ErrorTracker.h"
#include "rx/PublishSubject.h"

// A view model's private data derives from this one; the base holds it as its one d.
struct BVBaseViewModel::Private {
    virtual ~Private() = default;

    rx::PublishSubject<rx::Unit> beginHeaderRefresh;
    rx::PublishSubject<rx::Unit> endHeaderRefresh;
    ActivityIndicator loading;
    ActivityIndicator hudLoading;
    ErrorTracker error;
    rx::PublishSubject<rx::Unit> reloadTrigger;
    const BaseRefreshInput refreshInput{beginHeaderRefresh.asObserver(), endHeaderRefresh.asObserver()};
    const BaseRefreshOutput refreshOutput{beginHeaderRefresh.asObservable().asDriverOnErrorComplete(),
                                          endHeaderRefresh.asObservable().asDriverOnErrorComplete()};
};
