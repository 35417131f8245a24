#pragma once

#include "base/collection/RightToLeftFlowLayout.h"

#include <vector>

// Gives the wrapping tag layout the size of each item.
class BVLimitedOfferFlowLayoutDelegate {
public:
    virtual ~BVLimitedOfferFlowLayoutDelegate() = default;
    virtual QSizeF sizeForLimitedOfferItem(kit::IndexPath path) = 0;
};

// Chips and small boxes of different widths, left to right in rows: an item that would pass the
// right inset opens a new row, which starts the opening item's height plus the line spacing
// below the row before. The content is as tall as the lowest item plus the bottom inset. Only
// the section inset and the two spacings of the flow layout are read; sizes come from the
// delegate (0 × 0 without one). Mirrored in a right-to-left language.
class BVLimitedOfferFlowLayout : public RightToLeftFlowLayout {
public:
    BVLimitedOfferFlowLayoutDelegate* delegate = nullptr;

    double contentMaxHeight() const { return m_contentMaxHeight; }

    void prepare() override;
    QSizeF collectionViewContentSize() const override;
    std::vector<kit::CollectionViewLayoutAttributes> layoutAttributesForElements(const QRectF& rect) const override;
    std::optional<kit::CollectionViewLayoutAttributes> layoutAttributesForItem(kit::IndexPath path) const override;
    std::optional<kit::CollectionViewLayoutAttributes> layoutAttributesForSupplementaryView(const QString&,
                                                                                            kit::IndexPath) const override {
        return std::nullopt;
    }
    bool shouldInvalidateLayoutForBoundsChange(const QRectF&) const override { return true; }
    bool wantsMeasurement(kit::IndexPath) const override { return false; }

private:
    void layoutItems();
    double m_contentMaxHeight = 0;
    std::vector<kit::CollectionViewLayoutAttributes> m_itemAttributes;
};
