#include "base/pager/FSPagerCollectionView.h"

#include "kit/scroll/Kinetics.h"

namespace {
constexpr double fastDecelerationRate = kit::kinetics::fastDeceleration;
}

FSPagerCollectionView::FSPagerCollectionView(QWidget* parent) : kit::ScrollView(parent) {
    kit::ScrollView::setContentInset({});
    setDecelerationRate(fastDecelerationRate);
    setShowsVerticalScrollIndicator(false);
    setShowsHorizontalScrollIndicator(false);
    setContentInsetAdjustmentBehavior(kit::ContentInsetAdjustment::Never);
    setPagingEnabled(false);
}

void FSPagerCollectionView::setContentInset(const kit::Insets& inset) {
    kit::ScrollView::setContentInset({});
    if (inset.top > 0) setContentOffset(contentOffset() + QPointF(0, inset.top));
}

void FSPagerCollectionView::contentOffsetChanged() {
    if (onOffsetChanged) onOffsetChanged();
}

bool FSPagerCollectionView::handleTap(QPointF p) { return onTap ? onTap(p) : false; }

void FSPagerCollectionView::touchDown(QPointF p) {
    if (onTouchDown) onTouchDown(p);
}

void FSPagerCollectionView::touchUp() {
    if (onTouchUp) onTouchUp();
}
