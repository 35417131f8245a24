#pragma once

#include "kit/Geometry.h"
#include "kit/collection/CollectionViewLayout.h"

#include <map>
#include <memory>

namespace kit {

enum class CollectionScrollDirection { Vertical, Horizontal };

// Items in lines, line after line: rows that fill the width when scrolling vertically, columns
// that fill the height when scrolling horizontally. Every line but a section's last spreads its
// items over the whole line; the last keeps the minimum spacing from the leading edge. Each
// section has its insets and an optional header before and footer after it. Sizes come from the
// layout's own values or, per item and section, from a CollectionViewDelegateFlowLayout.
class CollectionViewFlowLayout : public CollectionViewLayout {
public:
    CollectionViewFlowLayout();
    ~CollectionViewFlowLayout() override;

    CollectionScrollDirection scrollDirection() const { return m_direction; }
    void setScrollDirection(CollectionScrollDirection d);
    QSizeF itemSize() const { return m_itemSize; }
    void setItemSize(QSizeF size);
    // Not empty: items start at this size and take the size their cells ask for when they appear.
    QSizeF estimatedItemSize() const { return m_estimatedItemSize; }
    void setEstimatedItemSize(QSizeF size);
    double minimumLineSpacing() const { return m_lineSpacing; }
    void setMinimumLineSpacing(double spacing);
    double minimumInteritemSpacing() const { return m_interitemSpacing; }
    void setMinimumInteritemSpacing(double spacing);
    Insets sectionInset() const { return m_sectionInset; }
    void setSectionInset(const Insets& inset);
    // The height of headers and footers when scrolling vertically, the width when horizontally.
    void setHeaderReferenceSize(QSizeF size);
    void setFooterReferenceSize(QSizeF size);
    // On: a section's header stays at the leading edge of the visible area while its section
    // scrolls under it, above the cells, until the section's end pushes it away. Off by default.
    bool sectionHeadersPinToVisibleBounds() const { return m_pinHeaders; }
    void setSectionHeadersPinToVisibleBounds(bool pin);

    void prepare() override;
    QSizeF collectionViewContentSize() const override;
    std::vector<CollectionViewLayoutAttributes> layoutAttributesForElements(const QRectF& rect) const override;
    std::optional<CollectionViewLayoutAttributes> layoutAttributesForItem(IndexPath path) const override;
    std::optional<CollectionViewLayoutAttributes> layoutAttributesForSupplementaryView(const QString& kind,
                                                                                        IndexPath path) const override;
    // A new size across the scrolling (a list sized after it was first laid out, a turned screen)
    // lays the lines out again.
    bool shouldInvalidateLayoutForBoundsChange(const QRectF& newBounds) const override;
    bool wantsMeasurement(IndexPath path) const override;
    QSizeF measurementSize(IndexPath path) const override;
    bool itemMeasured(IndexPath path, QSizeF size) override;

private:
    struct Geometry;
    // Along the scroll axis, in layout coordinates: where the visible area begins inside the insets.
    double visibleLeadingEdge() const;
    CollectionScrollDirection m_direction = CollectionScrollDirection::Vertical;
    QSizeF m_itemSize{50, 50};
    QSizeF m_estimatedItemSize{0, 0};
    double m_lineSpacing = 10, m_interitemSpacing = 10;
    Insets m_sectionInset;
    QSizeF m_headerSize{0, 0}, m_footerSize{0, 0};
    bool m_pinHeaders = false;
    std::map<IndexPath, QSizeF> m_measured;
    std::unique_ptr<Geometry> m_geometry;
};

} // namespace kit
