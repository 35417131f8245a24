#include "base/model/BVBaseViewModelPrivate.h"

#include "rx/DisposeBag.h"

BVBaseViewModel::BVBaseViewModel() : BVBaseViewModel(std::make_shared<Private>()) {}

BVBaseViewModel::BVBaseViewModel(std::shared_ptr<Private> data)
    : d(std::move(data)),
      loading(d->loading),
      hudLoading(d->hudLoading),
      error(d->error),
      reloadTrigger(d->reloadTrigger),
      baseRefreshInputs(d->refreshInput),
      baserefreshOutputs(d->refreshOutput) {}

BVBaseViewModel::~BVBaseViewModel() {
    // What transform() subscribed ends before the trackers and subjects it reads from go, and
    // before a subclass's part of d that its closures read.
    setDisposeBag(rx::DisposeBag());
}
