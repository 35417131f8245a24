#pragma once

#include "base/strip/BVSegmentedNumberDataSource.h"

class QString;
namespace kit {
class CollectionView;
class CollectionViewCell;
} // namespace kit

// The titles of the counting strips (the AI-strategy pages, the calendar and news tabs): number
// items on pill cells, each at least 58 design points wide. The badge settings are scaled for the
// screen; owners set titles, colours and fonts.
class BVHomeSegmentedTitleDataSource : public BVSegmentedNumberDataSource {
public:
    BVHomeSegmentedTitleDataSource();

    static const QString cellIdentifier;

    // The larger of 58 and the title's width in semibold 13 plus 24 (design points, scaled).
    double widthForItem(const BVSegmentedTitleItem& item) const override;
    void refreshItem(BVSegmentedTitleItem& item, int index, int selectedIndex) const override;
    // Registers the pill cell in the strip's collection view; every item's cell is dequeued under
    // that identifier and shows `item`.
    void registerCellClass(kit::CollectionView* collectionView) const;
    kit::CollectionViewCell* cellForItem(kit::CollectionView* collectionView, int index,
                                         const BVSegmentedTitleItem& item) const;
};
