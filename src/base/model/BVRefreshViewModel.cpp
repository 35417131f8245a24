#include "base/model/BVRefreshViewModel.h"

#include "base/model/BVBaseViewModelPrivate.h"

BVRefreshViewModel::BVRefreshViewModel() : BVRefreshViewModel(std::make_shared<Private>()) {}

BVRefreshViewModel::BVRefreshViewModel(std::shared_ptr<Private> data)
    : BVBaseViewModel(std::move(data)),
      refreshInputs{m_beginHeaderRefresh.asObserver(), m_beginFooterRefresh.asObserver(), m_endHeaderRefresh.asObserver(),
                    m_endFooterRefresh.asObserver()},
      refreshOutputs{m_beginHeaderRefresh.asObservable().asDriverOnErrorComplete(),
                     m_beginFooterRefresh.asObservable().asDriverOnErrorComplete(),
                     m_endHeaderRefresh.asObservable().asDriverOnErrorComplete(),
                     m_endFooterRefresh.asObservable().asDriverOnErrorComplete()} {}
