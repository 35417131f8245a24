#pragma once

// Private data of BVBaseViewModel, for the view models that add their own to it.
#include "base/model/BVBaseRefresh.h"
#include "base/model/BVBaseViewModel.h"
#include "base/model/ErrorTracker.h"
#include "rx/PublishSubject.h"

#include <memory>

class ActivityIndicator;

// A view model's private data derives from this one; the base holds it as its one d.
struct BVBaseViewModel::Private {
    Private();
    virtual ~Private();

    rx::PublishSubject<rx::Unit> beginHeaderRefresh;
    rx::PublishSubject<rx::Unit> endHeaderRefresh;
    // Made and ended in BVBaseViewModel.cpp, so that a view model's private data needs the trackers'
    // type only where it tracks something; the view model names them by its references.
    const std::unique_ptr<ActivityIndicator> loading;
    const std::unique_ptr<ActivityIndicator> hudLoading;
    ErrorTracker error;
    rx::PublishSubject<rx::Unit> reloadTrigger;
    const BaseRefreshInput refreshInput{beginHeaderRefresh.asObserver(), endHeaderRefresh.asObserver()};
    const BaseRefreshOutput refreshOutput{beginHeaderRefresh.asObservable().asDriverOnErrorComplete(),
                                          endHeaderRefresh.asObservable().asDriverOnErrorComplete()};
};
