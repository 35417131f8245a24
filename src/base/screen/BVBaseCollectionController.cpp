#include "base/screen/BVBaseCollectionController.h"

#include "base/collection/BVCollectionViewFactory.h"
#include "kit/collection/CollectionView.h"

namespace {
const BVBaseListController::Defaults collectionDefaults{QStringLiteral("加载失败，请点击屏幕重试!"),
                                                        QStringLiteral("position_unverified_lt"),
                                                        QStringLiteral("position_unverified"), 20};

int itemsIn(kit::CollectionView* collection) {
    int items = 0;
    for (int s = 0; s < collection->numberOfSections(); ++s) items += collection->numberOfItems(s);
    return items;
}
} // namespace

BVBaseCollectionControllerCore::BVBaseCollectionControllerCore(QObject* parent)
    : BVBaseListController(collectionDefaults, parent) {}

BVBaseCollectionControllerCore::~BVBaseCollectionControllerCore() = default;

kit::CollectionView* BVBaseCollectionControllerCore::collectionView() {
    if (!collectionView_) {
        collectionView_ = BVCollectionViewFactory::makeListCollectionView();
        kit::CollectionView* collection = collectionView_;
        kit::EmptyState::of(collection)->setItemCount([collection] { return itemsIn(collection); });
        prepareList(collectionView_);
    }
    return collectionView_;
}

kit::ScrollView* BVBaseCollectionControllerCore::listView() { return collectionView(); }

int BVBaseCollectionControllerCore::itemCount() { return itemsIn(collectionView()); }
