#include "trade/market/BVMarketListPresenter.h"

#include "base/display/ScreenMetrics.h"
#include "foundation/keys/BVUserDefaults.h"
#include "kit/collection/CollectionReusableView.h"
#include "kit/anim/Animate.h"
#include "kit/collection/CollectionView.h"
#include "kit/gesture/Gestures.h"
#include "kit/list/ContextMenuOverlay.h"
#include "kit/list/TableViewDataSource.h"
#include "sys/Localization.h"
#include "trade/keys/BVTradeUserDefaultsKeys.h"
#include "trade/market/BVMarketBreedTwoView.h"
#include "trade/market/BVMarketPriceText.h"
#include "trade/market/BVTradeFirstCollectionViewCell.h"
#include "trade/market/BVTradeFourthCollectionViewCell.h"
#include "trade/market/BVTradeSecondCollectionViewCell.h"
#include "trade/market/BVTradeThirdCollectionViewCell.h"

#include <QUrlQuery>
#include <utility>

namespace {

// Design lengths of the four list styles, scaled to the screen width where used.
struct InstrumentListStyle {
    // Style 0: tiles two to a row
    double tileHeight = 80;
    double tileInset = 16;          // the grid's inset on all four sides
    double tileSpacing = 10;        // between the two columns and between rows
    // Styles 1 to 3: rows the list's width
    double rowHeight = 80;
    double compactRowHeight = 56;
    double cardRowHeight = 102;
    double columnsHeaderHeight = 26;
};
constexpr InstrumentListStyle kInstrumentList{};

// Unscaled: the hair of spacing and header height where a list shows none, and the point a tile
// gives up of its half of the row.
constexpr double kInstrumentListHair = 0.02;
constexpr double kInstrumentTileSlack = 1;

} // namespace

BVInstrumentListLayout BVInstrumentListLayout::forStyle(int style, double screenWidth) {
    const InstrumentListStyle& list = kInstrumentList;
    const double hair = kInstrumentListHair;
    switch (style) {
    case 0: {
        const double tileWidth = (screenWidth - scaledToWidth(2 * list.tileInset + list.tileSpacing)) / 2 - kInstrumentTileSlack;
        return {"cell1", {tileWidth, scaledToWidth(list.tileHeight)}, scaledToWidth(list.tileInset), scaledToWidth(list.tileSpacing), "EmptyHeader", hair, true};
    }
    case 1: return {"cell2", {screenWidth, scaledToWidth(list.rowHeight)}, 0, hair, "BVMarketBreedOneView", scaledToWidth(list.columnsHeaderHeight), true};
    case 2: return {"cell3", {screenWidth, scaledToWidth(list.compactRowHeight)}, 0, hair, "BVMarketBreedTwoView", scaledToWidth(list.columnsHeaderHeight), true};
    case 3: return {"cell4", {screenWidth, scaledToWidth(list.cardRowHeight)}, 0, hair, "EmptyHeader", hair, true};
    default: return {"cell1", {0, 0}, 0, hair, "EmptyHeader", hair, false};
    }
}

int storedListStyle() { return int(BVUserDefaults::integer(BVUserDefaultsKey::tradeDisplayTypeKey)); }

QString instrumentRoute(const BVProductModel& row) {
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("a"), QString::fromUtf8(QUrl::toPercentEncoding(row.id)));
    query.addQueryItem(QStringLiteral("b"), QString::fromUtf8(QUrl::toPercentEncoding(row.productCode)));
    return QStringLiteral("bv://trade/product/detail?") + query.toString(QUrl::FullyEncoded);
}

BVMarketListPresenter::BVMarketListPresenter(kit::CollectionView* collectionView, bool market, QObject* parent)
    : QObject(parent), m_collectionView(collectionView), m_market(market) {
    collectionView->registerCell<BVTradeFirstCollectionViewCell>(QStringLiteral("cell1"));
    collectionView->registerCell<BVTradeSecondCollectionViewCell>(QStringLiteral("cell2"));
    collectionView->registerCell<BVTradeThirdCollectionViewCell>(QStringLiteral("cell3"));
    collectionView->registerCell<BVTradeFourthCollectionViewCell>(QStringLiteral("cell4"));
    const QString header = kit::CollectionView::elementKindSectionHeader;
    collectionView->registerSupplementaryView<BVMarketBreedOneView>(header, QStringLiteral("BVMarketBreedOneView"));
    collectionView->registerSupplementaryView<BVMarketBreedTwoView>(header, QStringLiteral("BVMarketBreedTwoView"));
    collectionView->registerSupplementaryView<kit::CollectionReusableView>(header, QStringLiteral("EmptyHeader"));
    collectionView->setDataSource(this);
    collectionView->setCollectionDelegate(this);
    auto* press = new kit::LongPressGestureRecognizer;
    press->addAction([this](kit::GestureRecognizer* recognizer) {
        if (recognizer->state() == kit::GestureRecognizer::State::Began)
            showMenu(recognizer->location(m_collectionView) + m_collectionView->contentOffset());
    });
    collectionView->addGestureRecognizer(press);
}

// The list outlives the presenter only when the screen is torn down; it then asks nothing more.
BVMarketListPresenter::~BVMarketListPresenter() {
    if (m_collectionView) {
        m_collectionView->setCollectionDelegate(nullptr);
        m_collectionView->setDataSource(nullptr);
    }
}

BVInstrumentListLayout BVMarketListPresenter::layout() const {
    return BVInstrumentListLayout::forStyle(storedListStyle(), screenWidth());
}

void BVMarketListPresenter::setRows(const QList<BVProductModel>& rows, bool inPlace) {
    const bool sameCount = rows.size() == m_rows.size();
    m_rows = rows;
    if (!(inPlace && sameCount)) {
        m_changedRows.clear();
        m_collectionView->reloadData();
    }
}

void BVMarketListPresenter::reload() {
    m_changedRows.clear();
    m_collectionView->reloadData();
}

// A fast feed changes a row many times a frame: the row keeps the latest, and its cell shows it
// once, at the next frame.
void BVMarketListPresenter::updateRow(int index, const BVProductModel& row) {
    if (index < 0 || index >= m_rows.size()) return;
    m_rows[index] = row;
    if (m_isScrolling || m_isShowingSkeleton) return;
    m_changedRows.insert(index);
    if (m_frameScheduled) return;
    m_frameScheduled = true;
    kit::atNextFrame([self = QPointer<BVMarketListPresenter>(this)] {
        if (self) self->showChangedRows();
    });
}

void BVMarketListPresenter::showChangedRows() {
    m_frameScheduled = false;
    const QSet<int> changed = std::exchange(m_changedRows, {});
    if (!m_collectionView || m_isScrolling || m_isShowingSkeleton) return;
    const BVInstrumentListLayout shape = layout();
    if (!shape.configurable) return;
    for (int index : changed) {
        if (index >= m_rows.size()) continue;
        auto* cell = dynamic_cast<BVMarketCell*>(m_collectionView->cellForItem(kit::IndexPath(0, index)));
        if (!cell || cell->reuseIdentifier() != shape.cellIdentifier) continue;
        if (m_market) cell->configureMarket(m_rows.at(index));
        else cell->configure(m_rows.at(index));
    }
}

QList<int> BVMarketListPresenter::visibleRows() const {
    QList<int> rows;
    for (const kit::IndexPath& path : m_collectionView->indexPathsForVisibleItems()) rows.append(path.item());
    return rows;
}

// While the skeleton stands the list shows 20 unconfigured cells, their covers shimmering.
void BVMarketListPresenter::setShowingSkeleton(bool on) {
    if (on == m_isShowingSkeleton) return;
    m_isShowingSkeleton = on;
    m_collectionView->reloadData();
}

int BVMarketListPresenter::numberOfItems(kit::CollectionView*, int) { return m_isShowingSkeleton ? 20 : int(m_rows.size()); }

kit::CollectionViewCell* BVMarketListPresenter::cellForItem(kit::CollectionView* view, kit::IndexPath path) {
    const BVInstrumentListLayout shape = layout();
    kit::CollectionViewCell* cell = view->dequeueReusableCell(shape.cellIdentifier, path);
    if (m_isShowingSkeleton) {
        if (auto* market = dynamic_cast<BVMarketCell*>(cell)) market->startSkeletonShimmer();
        return cell;
    }
    if (!shape.configurable || path.item() < 0 || path.item() >= m_rows.size()) return cell;
    if (auto* market = dynamic_cast<BVMarketCell*>(cell)) {
        if (m_market) market->configureMarket(m_rows.at(path.item()));
        else market->configure(m_rows.at(path.item()));
    }
    return cell;
}

kit::CollectionReusableView* BVMarketListPresenter::viewForSupplementaryElement(kit::CollectionView* view, const QString& kind,
                                                                                 kit::IndexPath path) {
    if (kind == kit::CollectionView::elementKindSectionFooter && footerView) return footerView(view, path, !m_rows.isEmpty());
    if (kind != kit::CollectionView::elementKindSectionHeader) return nullptr;
    const BVInstrumentListLayout shape = layout();
    kit::CollectionReusableView* header = view->dequeueReusableSupplementaryView(kind, shape.headerIdentifier, path);
    if (auto* two = dynamic_cast<BVMarketBreedTwoView*>(header))
        two->setPriceTitle(sys::localized(marketShowsSellSide() ? QStringLiteral("卖出价") : QStringLiteral("买入价")));
    return header;
}

std::optional<QSizeF> BVMarketListPresenter::sizeForItem(kit::CollectionView*, kit::CollectionViewLayout*, kit::IndexPath) {
    return layout().itemSize;
}

std::optional<kit::Insets> BVMarketListPresenter::insetForSection(kit::CollectionView*, kit::CollectionViewLayout*, int) {
    return kit::Insets::all(layout().inset);
}

std::optional<double> BVMarketListPresenter::minimumLineSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) {
    return layout().spacing;
}

std::optional<double> BVMarketListPresenter::minimumInteritemSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) {
    return layout().spacing;
}

std::optional<QSizeF> BVMarketListPresenter::referenceSizeForHeader(kit::CollectionView* view, kit::CollectionViewLayout*, int) {
    return QSizeF(view->bounds().width(), layout().headerHeight);
}

std::optional<QSizeF> BVMarketListPresenter::referenceSizeForFooter(kit::CollectionView*, kit::CollectionViewLayout*, int) {
    if (!footerSize) return QSizeF(0, 0);
    return footerSize(!m_rows.isEmpty());
}

void BVMarketListPresenter::didSelectItem(kit::CollectionView*, kit::IndexPath path) {
    if (m_isShowingSkeleton) return;
    if (path.item() >= 0 && path.item() < m_rows.size() && onSelect) onSelect(path.item(), m_rows.at(path.item()));
}

void BVMarketListPresenter::scrollViewDidScroll(kit::ScrollView*) {
    if (onScroll) onScroll();
}

// Quotes that came before the drag still reach their cells: only those that come during it wait.
void BVMarketListPresenter::scrollViewWillBeginDragging(kit::ScrollView*) {
    if (!m_changedRows.isEmpty()) showChangedRows();
    m_isScrolling = true;
}

void BVMarketListPresenter::scrollViewDidEndDragging(kit::ScrollView*, bool decelerate) {
    if (!decelerate) scrollEnded();
}

void BVMarketListPresenter::scrollViewDidEndDecelerating(kit::ScrollView*) { scrollEnded(); }

void BVMarketListPresenter::scrollViewDidEndScrollingAnimation(kit::ScrollView*) { scrollEnded(); }

// The rows on screen once scrolling stops; cells scrolled into view were configured from the
// rows, which always hold the latest prices.
void BVMarketListPresenter::scrollEnded() {
    m_isScrolling = false;
    if (onScrollEnd) onScrollEnd(visibleRows());
}

void BVMarketListPresenter::showMenu(QPointF contentPoint) {
    const std::optional<kit::IndexPath> path = m_collectionView->indexPathForItem(contentPoint);
    if (m_isShowingSkeleton || !path || path->item() >= m_rows.size() || !menuActions) return;
    kit::ContextMenuConfiguration menu;
    menu.actions = menuActions(path->item(), m_rows.at(path->item()));
    kit::CollectionViewCell* cell = m_collectionView->cellForItem(*path);
    if (menu.actions.empty() || !cell) return;
    m_menu = kit::ContextMenuOverlay::show(m_collectionView->rootView(), cell, menu);
}

void BVMarketListPresenter::dismissContextMenu() {
    if (m_menu && !m_menu->isHidden()) m_menu->dismiss();
}

#include "moc_BVMarketListPresenter.cpp"
