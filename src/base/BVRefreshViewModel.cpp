#include "base/BVRefreshViewModel.h"

BVRefreshViewModel::BVRefreshViewModel()
    : refreshInputs{beginHeaderRefresh_.asObserver(), beginFooterRefresh_.asObserver(), endHeaderRefresh_.asObserver(),
                    endFooterRefresh_.asObserver()},
      refreshOutputs{beginHeaderRefresh_.asObservable().asDriverOnErrorComplete(),
                     beginFooterRefresh_.asObservable().asDriverOnErrorComplete(),
                     endHeaderRefresh_.asObservable().asDriverOnErrorComplete(),
                     endFooterRefresh_.asObservable().asDriverOnErrorComplete()} {}
