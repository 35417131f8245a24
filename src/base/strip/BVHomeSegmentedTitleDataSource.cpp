#include "base/strip/BVHomeSegmentedTitleDataSource.h"

#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "base/strip/BVHomeSegmentedCell.h"
#include "kit/collection/CollectionView.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

const QString BVHomeSegmentedTitleDataSource::cellIdentifier = QStringLiteral("BVHomeSegmentedCell");

BVHomeSegmentedTitleDataSource::BVHomeSegmentedTitleDataSource() { numberFont = appFont(scaledToWidth(11)); }

double BVHomeSegmentedTitleDataSource::widthForItem(const BVSegmentedTitleItem& item) const {
    const QFont font = appFont(scaledToWidth(13), kit::FontWeight::Semibold);
    const double text = std::ceil(QFontMetricsF(font).horizontalAdvance(item.title));
    return std::max(scaledToWidth(58), text + scaledToWidth(24));
}

// The plain title refresh with a badge; unlike the number strip's, the badge does not widen the
// title.
void BVHomeSegmentedTitleDataSource::refreshItem(BVSegmentedTitleItem& item, int i, int s) const {
    if (i < 0 || i >= itemCount()) return;
    BVTradeSegmentedTitleDataSource::refreshItem(item, i, s);
    fillBadge(item, i);
}

void BVHomeSegmentedTitleDataSource::registerCellClass(kit::CollectionView* collectionView) const {
    collectionView->registerCell<BVHomeSegmentedCell>(cellIdentifier);
}

kit::CollectionViewCell* BVHomeSegmentedTitleDataSource::cellForItem(kit::CollectionView* collectionView, int index,
                                                                     const BVSegmentedTitleItem& item) const {
    auto* cell = collectionView->dequeueReusableCell(cellIdentifier, kit::IndexPath::forItem(index, 0));
    if (auto* title = qobject_cast<BVSegmentedTitleCell*>(cell)) title->reloadData(item);
    return cell;
}
