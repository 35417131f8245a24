#include "base/model/BVBaseViewModel.h"

BVBaseViewModel::BVBaseViewModel()
    : baseRefreshInputs{m_beginHeaderRefresh.asObserver(), m_endHeaderRefresh.asObserver()},
      baserefreshOutputs{m_beginHeaderRefresh.asObservable().asDriverOnErrorComplete(),
                         m_endHeaderRefresh.asObservable().asDriverOnErrorComplete()} {}

BVBaseViewModel::~BVBaseViewModel() {
    // What transform() subscribed ends before the trackers and subjects it reads from go.
    setDisposeBag(rx::DisposeBag());
}
