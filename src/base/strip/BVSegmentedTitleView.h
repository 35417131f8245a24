#pragma once

#include "base/strip/BVHomeSegmentedTitleDataSource.h"
#include "kit/View.h"

#include <functional>
#include <memory>

namespace kit {
class CollectionView;
}

// A row of titles drawn by the counting strip's pill cells in a sideways list, with a pill of its
// own behind the selected title. A tap selects a title and reports it. Owners set the titles,
// colours and fonts on the data source, then reload.
class BVSegmentedTitleView : public kit::View {
    Q_OBJECT
public:
    explicit BVSegmentedTitleView(QWidget* parent = nullptr);
    ~BVSegmentedTitleView() override;

    BVHomeSegmentedTitleDataSource& dataSource() { return m_dataSource; }
    kit::CollectionView* collectionView() const { return m_collectionView; }
    // Room before the first title, in points.
    void setContentEdgeInsetLeft(double inset);
    // The pill behind the selected title: as wide as its title, `indicatorHeight` high, centred
    // on the row and moved down by `indicatorVerticalOffset` (both in points).
    kit::View* indicator() const { return m_indicator; }
    double indicatorHeight = 28;
    double indicatorVerticalOffset = 0;
    double indicatorWidthIncrement = 0; // added to the title's width, centred on it

    int selectedIndex() const { return m_selected; }
    void setSelectedIndex(int index);
    void reloadData();
    std::function<void(int index)> onSelect;

    void layoutSubviews() override;

private:
    struct Source;
    void placeIndicator();
    BVHomeSegmentedTitleDataSource m_dataSource;
    std::unique_ptr<Source> m_source;
    kit::CollectionView* m_collectionView;
    kit::View* m_indicator;
    int m_selected = 0;
};
