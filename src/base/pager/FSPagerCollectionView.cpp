#include "base/pager/FSPagerCollectionView.h"

#include "kit/collection/CollectionViewLayout.h"
#include "kit/scroll/Kinetics.h"

namespace {
constexpr double fastDecelerationRate = kit::kinetics::fastDeceleration;
}

FSPagerCollectionView::FSPagerCollectionView(std::unique_ptr<kit::CollectionViewLayout> layout, QWidget* parent)
    : kit::CollectionView(std::move(layout), parent) {
    kit::ScrollView::setContentInset({});
    setDecelerationRate(fastDecelerationRate);
    setShowsVerticalScrollIndicator(false);
    setShowsHorizontalScrollIndicator(false);
    setContentInsetAdjustmentBehavior(kit::ContentInsetAdjustment::Never);
    setPagingEnabled(false);
    setAlwaysBounceVertical(false);
}

void FSPagerCollectionView::setContentInset(const kit::Insets& inset) {
    kit::ScrollView::setContentInset({});
    if (inset.top > 0) setContentOffset(contentOffset() + QPointF(0, inset.top));
}

#include "moc_FSPagerCollectionView.cpp"
