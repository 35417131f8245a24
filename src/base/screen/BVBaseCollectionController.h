#pragma once

#include "base/screen/BVBaseListController.h"

#include <memory>
#include <type_traits>

class BVRefreshViewModel;
namespace kit {
class CollectionView;
}

// The list screen over a collection view: a flow layout on a clear background. After a failure
// with no items the empty state shows the failure text and image, and a tap anywhere on it
// retries.
class BVBaseCollectionControllerCore : public BVBaseListController {
    Q_OBJECT
public:
    explicit BVBaseCollectionControllerCore(QObject* parent = nullptr);
    ~BVBaseCollectionControllerCore() override;

    // Made on first use.
    kit::CollectionView* collectionView();

protected:
    kit::ScrollView* listView() override;
    int itemCount() override;

private:
    kit::CollectionView* collectionView_ = nullptr;
};

// The base of collection list screens with a paged view model of type VM, made on first use with
// its plain constructor and kept for the screen's life.
template <class VM>
class BVBaseCollectionController : public BVBaseCollectionControllerCore {
    static_assert(std::is_base_of_v<BVRefreshViewModel, VM>, "a list screen's view model is a BVRefreshViewModel");

public:
    using BVBaseCollectionControllerCore::BVBaseCollectionControllerCore;

    VM& viewModel() {
        if (!viewModel_) {
            viewModel_ = std::make_shared<VM>();
            followViewModel(*viewModel_);
        }
        return *viewModel_;
    }

protected:
    BVRefreshViewModel& refreshViewModel() override { return viewModel(); }

private:
    std::shared_ptr<VM> viewModel_;
};
