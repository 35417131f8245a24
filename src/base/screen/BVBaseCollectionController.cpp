#include "base/screen/BVBaseCollectionController.h"

#include "base/display/ScreenMetrics.h"
#include "base/collection/BVCollectionViewFactory.h"
#include "kit/collection/CollectionView.h"

namespace {
// Design lengths of the collection screens, scaled to the screen width where used.
struct BaseCollectionStyle {
    double emptySpacing = 20;           // between the empty state's picture and its title
    double tabBarClearance = 36;        // the list's bottom inset above the tab bar
};
constexpr BaseCollectionStyle kBaseCollection{};

const BVBaseListController::Defaults collectionDefaults{QStringLiteral("加载失败，请点击屏幕重试!"),
                                                        QStringLiteral("position_unverified_lt"),
                                                        QStringLiteral("position_unverified"), kBaseCollection.emptySpacing};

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
    if (!m_collectionView) {
        m_collectionView = BVCollectionViewFactory::makeListCollectionView();
        kit::CollectionView* collection = m_collectionView;
        kit::EmptyState::of(collection)->setItemCount([collection] { return itemsIn(collection); });
        prepareList(m_collectionView);
    }
    return m_collectionView;
}

void BVBaseCollectionControllerCore::keepClearOfTabBar() {
    kit::CollectionView* list = collectionView();
    kit::Insets inset = list->contentInset();
    const double bottom = tabBarTotalHeight() + scaledToWidth(kBaseCollection.tabBarClearance);
    if (inset.bottom != bottom) {
        inset.bottom = bottom;
        list->setContentInset(inset);
    }
}

kit::ScrollView* BVBaseCollectionControllerCore::listView() { return collectionView(); }

int BVBaseCollectionControllerCore::itemCount() { return itemsIn(collectionView()); }

#include "moc_BVBaseCollectionController.cpp"
