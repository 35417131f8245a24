#include "base/model/BVRefreshViewModel.h"

BVRefreshViewModel::BVRefreshViewModel()
    : refreshInputs{m_beginHeaderRefresh.asObserver(), m_beginFooterRefresh.asObserver(), m_endHeaderRefresh.asObserver(),
                    m_endFooterRefresh.asObserver()},
      refreshOutputs{m_beginHeaderRefresh.asObservable().asDriverOnErrorComplete(),
                     m_beginFooterRefresh.asObservable().asDriverOnErrorComplete(),
                     m_endHeaderRefresh.asObservable().asDriverOnErrorComplete(),
                     m_endFooterRefresh.asObservable().asDriverOnErrorComplete()} {}
