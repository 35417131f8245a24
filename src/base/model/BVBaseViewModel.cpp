#include "base/model/BVBaseViewModel.h"

#include "base/model/ActivityIndicator.h"
#include "base/model/BVBaseRefresh.h"
#include "base/model/ErrorTracker.h"
#include "rx/DisposeBag.h"
#include "rx/PublishSubject.h"

struct BVBaseViewModel::Private {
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

BVBaseViewModel::BVBaseViewModel()
    : d(std::make_unique<Private>()),
      loading(d->loading),
      hudLoading(d->hudLoading),
      error(d->error),
      reloadTrigger(d->reloadTrigger),
      baseRefreshInputs(d->refreshInput),
      baserefreshOutputs(d->refreshOutput) {}

BVBaseViewModel::~BVBaseViewModel() {
    // What transform() subscribed ends before the trackers and subjects it reads from go.
    setDisposeBag(rx::DisposeBag());
}
