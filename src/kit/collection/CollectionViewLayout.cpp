/*
 * Default lookups for layouts that implement only the required methods: single elements are found
 * by searching the result of layoutAttributesForElements(). Invalidation is passed on to the
 * owning collection view, and does nothing while there is none.
 */
#include "kit/collection/CollectionViewLayout.h"

#include "kit/collection/CollectionView.h"

namespace kit {

CollectionViewLayout::CollectionViewLayout() = default;
CollectionViewLayout::~CollectionViewLayout() = default;

void CollectionViewLayout::invalidateLayout() {
    if (m_collectionView) m_collectionView->layoutInvalidated();
}

std::optional<CollectionViewLayoutAttributes> CollectionViewLayout::layoutAttributesForItem(IndexPath path) const {
    const QSizeF size = collectionViewContentSize();
    // Asks for the whole content so that elements off screen are found too; each lookup therefore
    // costs as much as listing everything.
    for (auto& a : layoutAttributesForElements(QRectF(QPointF(), size)))
        if (a.category == ElementCategory::Cell && a.indexPath == path) return a;
    return std::nullopt;
}

std::optional<CollectionViewLayoutAttributes>
CollectionViewLayout::layoutAttributesForSupplementaryView(const QString& kind, IndexPath path) const {
    const QSizeF size = collectionViewContentSize();
    for (auto& a : layoutAttributesForElements(QRectF(QPointF(), size)))
        if (a.category == ElementCategory::SupplementaryView && a.elementKind == kind && a.indexPath == path) return a;
    return std::nullopt;
}

CollectionViewLayoutAttributes CollectionViewLayout::layoutAttributesForInteractivelyMovingItem(IndexPath path,
                                                                                              QPointF position) const {
    // For an unknown path the fallback has an empty frame, so the centring below yields a
    // zero-sized element at the finger.
    auto a = layoutAttributesForItem(path).value_or(CollectionViewLayoutAttributes::forCell(path));
    a.setCenter(position);
    a.zIndex = std::numeric_limits<int>::max();
    return a;
}

} // namespace kit
