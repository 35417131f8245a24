#include "base/strip/BVHomeSegmentedTitleDataSource.h"

#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "base/strip/BVHomeSegmentedCell.h"
#include "kit/collection/CollectionView.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace {

// Design lengths of the strip's items, scaled to the screen width where used.
struct HomeTitleStripStyle {
    double titleFont = 13;   // the semibold title an item is measured in
    double numberFont = 11;  // the badge
    double minimumWidth = 58;
    double padding = 24;     // added to the title's width
};
constexpr HomeTitleStripStyle kHomeTitleStrip{};

} // namespace

const QString BVHomeSegmentedTitleDataSource::cellIdentifier = QStringLiteral("BVHomeSegmentedCell");

BVHomeSegmentedTitleDataSource::BVHomeSegmentedTitleDataSource() { numberFont = appFont(scaledToWidth(kHomeTitleStrip.numberFont)); }

double BVHomeSegmentedTitleDataSource::widthForItem(const BVSegmentedTitleItem& item) const {
    const QFont font = appFont(scaledToWidth(kHomeTitleStrip.titleFont), kit::FontWeight::Semibold);
    const double text = std::ceil(QFontMetricsF(font).horizontalAdvance(item.title));
    return std::max(scaledToWidth(kHomeTitleStrip.minimumWidth), text + scaledToWidth(kHomeTitleStrip.padding));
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
