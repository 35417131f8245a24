#include "base/collection/BVLimitedOfferFlowLayout.h"

#include "kit/collection/CollectionView.h"

#include <algorithm>

void BVLimitedOfferFlowLayout::prepare() {
    m_itemAttributes.clear();
    layoutItems();
}

void BVLimitedOfferFlowLayout::layoutItems() {
    kit::CollectionView* view = collectionView();
    if (!view) return;
    m_contentMaxHeight = 0;
    const double width = view->bounds().width();
    const kit::Insets inset = sectionInset();
    double x = inset.left, y = inset.top;
    for (int section = 0; section < view->numberOfSections(); ++section) {
        for (int item = 0; item < view->numberOfItems(section); ++item) {
            const kit::IndexPath path = kit::IndexPath::forItem(item, section);
            const QSizeF size = delegate ? delegate->sizeForLimitedOfferItem(path) : QSizeF(0, 0);
            if (width - inset.right < x + size.width()) {
                x = inset.left;
                y += size.height() + minimumLineSpacing();
            }
            const QRectF frame(x, y, size.width(), size.height());
            m_contentMaxHeight = std::max(m_contentMaxHeight, frame.bottom() + inset.bottom);
            m_itemAttributes.push_back(kit::CollectionViewLayoutAttributes::forCell(path, frame));
            x += size.width() + minimumInteritemSpacing();
        }
    }
}

QSizeF BVLimitedOfferFlowLayout::collectionViewContentSize() const {
    const kit::CollectionView* view = collectionView();
    return {view ? view->bounds().width() : 0, m_contentMaxHeight};
}

std::vector<kit::CollectionViewLayoutAttributes> BVLimitedOfferFlowLayout::layoutAttributesForElements(const QRectF& rect) const {
    std::vector<kit::CollectionViewLayoutAttributes> found;
    for (const kit::CollectionViewLayoutAttributes& attributes : m_itemAttributes)
        if (attributes.frame.intersects(rect)) found.push_back(attributes);
    return found;
}

std::optional<kit::CollectionViewLayoutAttributes> BVLimitedOfferFlowLayout::layoutAttributesForItem(kit::IndexPath path) const {
    const auto it = std::find_if(m_itemAttributes.begin(), m_itemAttributes.end(),
                                 [path](const kit::CollectionViewLayoutAttributes& a) { return a.indexPath == path; });
    if (it == m_itemAttributes.end()) return std::nullopt;
    return *it;
}
