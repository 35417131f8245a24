#pragma once

#include "base/pager/FSPagerViewLayoutAttributes.h"
#include "kit/collection/CollectionViewLayout.h"

#include <QRectF>
#include <functional>
#include <vector>

class FSPagerView;

// The geometry a carousel's layout keeps from its last preparation.
struct FSPagerViewLayoutGeometry {
    bool needsReprepare = true;
    QSizeF contentSize;
    double leadingSpacing = 0;
    double itemSpacing = 0; // item extent along the axis + actualInteritemSpacing
    ScrollDirection scrollDirection = ScrollDirection::horizontal;
    QSizeF collectionViewSize;
    int numberOfSections = 1;
    int numberOfItems = 0;
    double actualInteritemSpacing = 0;
    QSizeF actualItemSize;
};

// The geometry of the carousel: every item of every section in one row (or column), each centred
// across the scroll axis, with a margin before the first and after the last item so that both can
// sit in the middle of the view. Nothing is cached per item: the items in a rectangle are found by
// arithmetic, so a strip of tens of thousands of items costs only the visible ones.
// In its carousel's collection view it reads its settings from the carousel (the collection
// view's superview's superview) and hands each visible item to the carousel's transformer.
class FSPagerViewLayout : public kit::CollectionViewLayout, public FSPagerViewLayoutGeometry {
public:
    // What the layout copies from its pager when it prepares.
    struct Input {
        ScrollDirection scrollDirection = ScrollDirection::horizontal;
        QSizeF collectionViewSize;
        QSizeF itemSize{0, 0};          // zero: each item as large as the view
        double interitemSpacing = 0;    // the transformer's suggestion when there is one
        int numberOfItems = 0;
        int numberOfSections = 1;
    };

    // The layout follows the device's turns from its creation to its end; a copy takes the
    // geometry and follows them on its own.
    FSPagerViewLayout();
    ~FSPagerViewLayout() override;
    FSPagerViewLayout(const FSPagerViewLayout& other);
    FSPagerViewLayout& operator=(const FSPagerViewLayout& other);


    // Recomputes everything when asked to or when the view size changed; true when it did.
    bool prepare(const Input& input);

    QRectF itemFrame(long long flatIndex) const;
    long long flatIndex(kit::IndexPath path) const { return (long long)numberOfItems * path.section + path.item(); }
    // The content offset that centres the item.
    QPointF contentOffsetCentring(kit::IndexPath path) const;
    FSPagerViewLayoutAttributes attributesForItem(kit::IndexPath path) const;
    // Items meeting `rect`; `effect` (optional) gets each one after its position was set from
    // `boundsCenter`, the centre of the visible area.
    std::vector<FSPagerViewLayoutAttributes> attributesInRect(
        const QRectF& rect, QPointF boundsCenter,
        const std::function<void(FSPagerViewLayoutAttributes&)>& effect = {}) const;
    // Position and z order from the visible area's centre.
    void applyPosition(FSPagerViewLayoutAttributes& a, QPointF boundsCenter) const;
    // Where a drag released at `current` with `velocity` (points per millisecond), heading for
    // `proposed`, comes to rest: on a page boundary. `decelerationDistance` 0 means automatic.
    QPointF targetContentOffset(QPointF proposed, QPointF velocity, QPointF current,
                                unsigned decelerationDistance) const;

    // The carousel around the collection view; nullptr outside one.
    FSPagerView* owningPager() const;
    // Prepares from the carousel's settings; a new geometry re-centres the view on the current item.
    void prepare() override;
    // The view goes back to the carousel's current item (in the middle section when endless).
    void recentreBounds();
    // A turn of the device: a carousel whose items take the view's size goes back to its item.
    void deviceOrientationChanged();

    QSizeF collectionViewContentSize() const override { return contentSize; }
    std::vector<kit::CollectionViewLayoutAttributes> layoutAttributesForElements(const QRectF& rect) const override;
    std::optional<kit::CollectionViewLayoutAttributes> layoutAttributesForItem(kit::IndexPath path) const override;
    bool shouldInvalidateLayoutForBoundsChange(const QRectF&) const override { return true; }
    QPointF targetContentOffset(QPointF proposed, QPointF velocity) const override;

    // Sections of a carousel: many copies of the items in endless mode, so that it starts far
    // from either end and never needs re-centring. 0 without items.
    static int sectionsFor(int numberOfItems, bool isInfinite, bool removesInfiniteLoopForSingleItem);

private:
    unsigned long long m_orientationObserver = 0;
};
