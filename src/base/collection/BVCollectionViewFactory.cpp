#include "base/collection/BVCollectionViewFactory.h"

#include "base/display/ScreenMetrics.h"
#include "base/collection/RightToLeftFlowLayout.h"
#include "kit/collection/CollectionView.h"

kit::CollectionView* BVCollectionViewFactory::makeListCollectionView() {
    auto* cv = new kit::CollectionView(std::make_unique<RightToLeftFlowLayout>());
    cv->setBackgroundColor(Qt::transparent);
    cv->setAlwaysBounceVertical(true);
    kit::Insets inset = cv->contentInset();
    inset.bottom = tabBarTotalHeight();
    cv->setContentInset(inset);
    return cv;
}
