#pragma once

#include "kit/collection/CollectionViewLayoutAttributes.h"

#include <optional>
#include <vector>

namespace kit {

class CollectionView;

// Where the elements of a collection view go. The collection view calls prepare() after an
// invalidation or a size change, then asks for the content size and, on every scroll step, for the
// elements meeting the visible rectangle. Custom layouts override these; the flow layout is one.
class CollectionViewLayout {
public:
    CollectionViewLayout();
    virtual ~CollectionViewLayout();
    // A copy has the geometry settings of its original but belongs to no collection view.
    CollectionViewLayout(const CollectionViewLayout&) {}
    CollectionViewLayout& operator=(const CollectionViewLayout&) { return *this; }

    // The collection view showing this layout; nullptr before it is given to one.
    CollectionView* collectionView() const { return m_collectionView; }
    // The next layout pass prepares the layout again and places every element anew.
    void invalidateLayout();

    virtual void prepare() {}
    virtual QSizeF collectionViewContentSize() const = 0;
    // Cells and supplementary views meeting `rect` (content coordinates).
    virtual std::vector<CollectionViewLayoutAttributes> layoutAttributesForElements(const QRectF& rect) const = 0;
    // By default looked up among all elements; layouts that can do better override them.
    virtual std::optional<CollectionViewLayoutAttributes> layoutAttributesForItem(IndexPath path) const;
    virtual std::optional<CollectionViewLayoutAttributes> layoutAttributesForSupplementaryView(const QString& kind,
                                                                                                IndexPath path) const;
    // True prepares the layout again on every scroll step (layouts whose look depends on the
    // position, such as page effects).
    virtual bool shouldInvalidateLayoutForBoundsChange(const QRectF& /*newBounds*/) const { return false; }
    // Where a released drag comes to rest (`velocity` in points per millisecond).
    virtual QPointF targetContentOffset(QPointF proposed, QPointF /*velocity*/) const { return proposed; }
    // Whether the collection view mirrors the layout's x positions when it lays out right to left.
    virtual bool flipsHorizontallyInOppositeLayoutDirection() const { return false; }
    // The item the user drags while reordering, centred on `position`, above the others.
    virtual CollectionViewLayoutAttributes layoutAttributesForInteractivelyMovingItem(IndexPath path,
                                                                                    QPointF position) const;

    // Self-sizing: whether the cell of `path` should be measured when it appears, and the size it
    // asked for. Returning true from itemMeasured prepares the layout again.
    virtual bool wantsMeasurement(IndexPath /*path*/) const { return false; }
    virtual QSizeF measurementSize(IndexPath /*path*/) const { return {}; }
    virtual bool itemMeasured(IndexPath /*path*/, QSizeF /*size*/) { return false; }

protected:
    // The layout was given to a collection view, or taken from it.
    virtual void collectionViewChanged() {}

private:
    friend class CollectionView;
    CollectionView* m_collectionView = nullptr;
};

} // namespace kit
