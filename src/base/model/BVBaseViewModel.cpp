#include "base/model/BVBaseViewModelPrivate.h"

#include "base/model/ActivityIndicator.h"
#include "rx/DisposeBag.h"

BVBaseViewModel::Private::Private()
    : loading(std::make_unique<ActivityIndicator>()), hudLoading(std::make_unique<ActivityIndicator>()) {}

BVBaseViewModel::Private::~Private() = default;

BVBaseViewModel::BVBaseViewModel() : BVBaseViewModel(std::make_shared<Private>()) {}

BVBaseViewModel::BVBaseViewModel(std::shared_ptr<Private> data)
    : d(std::move(data)),
      loading(*d->loading),
      hudLoading(*d->hudLoading),
      error(d->error),
      reloadTrigger(d->reloadTrigger),
      baseRefreshInputs(d->refreshInput),
      baserefreshOutputs(d->refreshOutput) {}

BVBaseViewModel::~BVBaseViewModel() {
    // What transform() subscribed ends before the trackers and subjects it reads from go, and
    // before a subclass's part of d that its closures read.
    setDisposeBag(rx::DisposeBag());
}
