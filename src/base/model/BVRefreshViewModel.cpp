/*
 * Makes one private object, shared with the base class, and points the public references into it.
 */
#include "base/model/BVRefreshViewModel.h"

#include "base/model/BVRefreshViewModelPrivate.h"

BVRefreshViewModel::BVRefreshViewModel() : BVRefreshViewModel(std::make_shared<Private>()) {}

// The pointer is copied to the base, not moved, because the references after it still read from
// it.
BVRefreshViewModel::BVRefreshViewModel(std::shared_ptr<Private> data)
    : BVBaseViewModel(data), refreshInputs(data->listRefreshInput), refreshOutputs(data->listRefreshOutput) {}

BVRefreshViewModel::~BVRefreshViewModel() = default;
