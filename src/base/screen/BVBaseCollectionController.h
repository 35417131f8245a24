#pragma once

#include "base/screen/BVBaseListController.h"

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
    // Keeps room under the last item for the tab bar and 36 scaled points more; call it from
    // viewDidLayoutSubviews (the inset is set only when it changed).
    void keepClearOfTabBar();
    kit::ScrollView* listView() override;
    int itemCount() override;

private:
    kit::CollectionView* m_collectionView = nullptr;
};

// The base of collection list screens with a paged view model of type VM.
template <class VM>
using BVBaseCollectionController = BVPagedListScreen<BVBaseCollectionControllerCore, VM>;
