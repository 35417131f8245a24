/*
 * Shows the data source's titles as a horizontal list with a pill behind the selected cell. A new
 * selection, by tap or by call, goes through setSelectedIndex to reloadData, which rebuilds the
 * items the list reads and asks for a layout. The layout pass sizes and lays out the list first
 * and places the pill last, because the pill takes its frame from the laid-out cell.
 */
#include "base/strip/BVSegmentedTitleView.h"

#include "base/collection/RightToLeftFlowLayout.h"
#include "kit/collection/CollectionView.h"
#include "kit/collection/CollectionViewDataSource.h"

#include <algorithm>

// Answers the list from `items`, a snapshot taken in reloadData, so titles changed on the data
// source do not show until the next reload. Spacing is read from the data source directly.
struct BVSegmentedTitleView::Source : kit::CollectionViewDataSource, kit::CollectionViewDelegateFlowLayout {
    BVSegmentedTitleView* owner = nullptr;
    std::vector<BVSegmentedTitleItem> items;

    int numberOfItems(kit::CollectionView*, int) override { return int(items.size()); }
    kit::CollectionViewCell* cellForItem(kit::CollectionView* cv, kit::IndexPath path) override {
        return owner->m_dataSource.cellForItem(cv, path.item(), items[size_t(path.item())]);
    }
    std::optional<QSizeF> sizeForItem(kit::CollectionView* cv, kit::CollectionViewLayout*, kit::IndexPath path) override {
        return QSizeF(owner->m_dataSource.widthForItem(items[size_t(path.item())]), cv->bounds().height());
    }
    std::optional<double> minimumInteritemSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) override {
        return owner->m_dataSource.itemSpacing;
    }
    std::optional<double> minimumLineSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) override {
        return owner->m_dataSource.itemSpacing;
    }
    void didSelectItem(kit::CollectionView*, kit::IndexPath path) override {
        // The selection moves before the callback runs, so onSelect already finds the new value in
        // selectedIndex().
        owner->setSelectedIndex(path.item());
        if (owner->onSelect) owner->onSelect(path.item());
    }
};

BVSegmentedTitleView::BVSegmentedTitleView(QWidget* parent)
    : kit::View(parent), m_source(std::make_unique<Source>()), m_indicator(new kit::View) {
    m_source->owner = this;
    auto* layout = new RightToLeftFlowLayout;
    layout->setScrollDirection(kit::CollectionScrollDirection::Horizontal);
    m_collectionView = new kit::CollectionView(std::unique_ptr<kit::CollectionViewLayout>(layout));
    m_collectionView->setBackgroundColor(Qt::transparent);
    m_collectionView->setShowsHorizontalScrollIndicator(false);
    m_collectionView->setContentInsetAdjustmentBehavior(kit::ContentInsetAdjustment::Never);
    addSubview(m_collectionView);
    m_indicator->setUserInteractionEnabled(false);
    m_collectionView->addSubview(m_indicator);
    m_dataSource.registerCellClass(m_collectionView);
    m_collectionView->setDataSource(m_source.get());
    m_collectionView->setCollectionDelegate(m_source.get());
}

BVSegmentedTitleView::~BVSegmentedTitleView() {
    // The source is destroyed with the members right after this body, while the list still exists;
    // both pointers are cleared so that it cannot call into a freed object.
    m_collectionView->setDataSource(nullptr);
    m_collectionView->setCollectionDelegate(nullptr);
}

void BVSegmentedTitleView::setContentEdgeInsetLeft(double inset) {
    static_cast<kit::CollectionViewFlowLayout*>(m_collectionView->collectionViewLayout())->setSectionInset({0, inset, 0, 0});
}

void BVSegmentedTitleView::setSelectedIndex(int index) {
    if (index < 0 || index >= m_dataSource.itemCount()) return;
    m_selected = index;
    reloadData();
}

void BVSegmentedTitleView::reloadData() {
    // With titles cut from 5 to 3, a selection of 4 becomes 2. With no titles the inner max keeps
    // the upper bound at 0, since std::clamp needs it no lower than the lower bound.
    m_selected = std::clamp(m_selected, 0, std::max(0, m_dataSource.itemCount() - 1));
    m_source->items = m_dataSource.makeItems(m_selected);
    m_collectionView->reloadData();
    setNeedsLayout();
}

void BVSegmentedTitleView::layoutSubviews() {
    m_collectionView->setFrame(bounds());
    m_collectionView->layoutIfNeeded();
    placeIndicator();
}

void BVSegmentedTitleView::placeIndicator() {
    const auto item = m_collectionView->layoutAttributesForItem(kit::IndexPath::forItem(m_selected, 0));
    m_indicator->setHidden(!item);
    if (!item) return;
    const QRectF cell = item->frame;
    // A cell 60 wide and 44 high at x 100, y 0, with an increment of 16 and the default height and
    // offset, gives a pill 76 wide at x 92, y 8. A negative increment larger than the cell stops
    // at width 0.
    const double width = std::max(0.0, cell.width() + indicatorWidthIncrement);
    m_indicator->setFrame({cell.center().x() - width / 2, cell.y() + (cell.height() - indicatorHeight) / 2 + indicatorVerticalOffset, width,
                           indicatorHeight});
    // The pill shares its parent with the cells, so it is put at the bottom of the stack on each
    // placement to stay behind the titles.
    m_indicator->lower();
}

#include "moc_BVSegmentedTitleView.cpp"
