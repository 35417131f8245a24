#include "base/BVBaseViewModel.h"

BVBaseViewModel::BVBaseViewModel()
    : baseRefreshInputs{beginHeaderRefresh_.asObserver(), endHeaderRefresh_.asObserver()},
      baserefreshOutputs{beginHeaderRefresh_.asObservable().asDriverOnErrorComplete(),
                         endHeaderRefresh_.asObservable().asDriverOnErrorComplete()} {}

BVBaseViewModel::~BVBaseViewModel() {
    // What transform() subscribed ends before the trackers and subjects it reads from go.
    setDisposeBag(rx::DisposeBag());
}
