#pragma once

#include "foundation/models/trade/BVProductModel.h"
#include "kit/collection/CollectionViewDataSource.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <functional>
#include <vector>

namespace kit {
class CollectionView;
class CollectionReusableView;
class ContextMenuOverlay;
struct ContextMenuAction;
} // namespace kit

// The layout of an instrument list by stored list style (0-3): cell, item size, insets,
// spacing and section header. Any other value gives empty, unconfigured items.
struct BVInstrumentListLayout {
    QString cellIdentifier;   // "cell1" ... "cell4"
    QSizeF itemSize;
    double inset = 0;         // on all four sides
    double spacing = 0.02;    // between lines and items
    QString headerIdentifier; // "BVMarketBreedOneView", "BVMarketBreedTwoView" or "EmptyHeader"
    double headerHeight = 0.02;
    bool configurable = true;

    static BVInstrumentListLayout forStyle(int storedStyle, double screenWidth);
};

// The stored list style ("TradeDisplayTypeKey").
int storedListStyle();

// The live instrument list of a collection view, shared by the market lists and the watchlist:
// cells and headers by list style, the rows last handed in, each visible cell of a changed row
// refreshed once a frame with the row's latest (never while the user scrolls), the visible rows reported when a scroll ends, a
// tap and a long-press menu per row.
class BVMarketListPresenter : public QObject,
                              public kit::CollectionViewDataSource,
                              public kit::CollectionViewDelegateFlowLayout {
    Q_OBJECT
public:
    // `market`: the market lists' configure, which shows the watchlist mark.
    BVMarketListPresenter(kit::CollectionView* collectionView, bool market, QObject* parent = nullptr);
    ~BVMarketListPresenter() override;

    const QList<BVProductModel>& rows() const { return m_rows; }
    // Replaces the rows; the list reloads unless `inPlace` and the count is the same.
    void setRows(const QList<BVProductModel>& rows, bool inPlace = false);
    // A row changed: its visible cell shows it at the next frame, unless the user is scrolling.
    void updateRow(int index, const BVProductModel& row);
    // How often changed rows reach their cells.
    // The item numbers of the visible rows.
    QList<int> visibleRows() const;
    bool isScrolling() const { return m_isScrolling; }
    void reload();
    // Closes the long-press menu if one is open (the app went to the background).
    void dismissContextMenu();
    // The skeleton placeholder stands for the rows while the first load runs.
    void setShowingSkeleton(bool on);
    bool isShowingSkeleton() const { return m_isShowingSkeleton; }

    std::function<void(const QList<int>&)> onScrollEnd;
    std::function<void(int index, const BVProductModel& row)> onSelect;
    // The long-press menu: none when empty.
    std::function<std::vector<kit::ContextMenuAction>(int index, const BVProductModel& row)> menuActions;
    // Section footers: their size and view, told whether the list has rows; none without.
    std::function<QSizeF(bool hasRows)> footerSize;
    std::function<kit::CollectionReusableView*(kit::CollectionView*, kit::IndexPath, bool hasRows)> footerView;
    // Every scroll, for an enclosing paging container.
    std::function<void()> onScroll;

    // Data source and delegate.
    int numberOfItems(kit::CollectionView*, int section) override;
    kit::CollectionViewCell* cellForItem(kit::CollectionView*, kit::IndexPath path) override;
    kit::CollectionReusableView* viewForSupplementaryElement(kit::CollectionView*, const QString& kind, kit::IndexPath path) override;
    std::optional<QSizeF> sizeForItem(kit::CollectionView*, kit::CollectionViewLayout*, kit::IndexPath) override;
    std::optional<kit::Insets> insetForSection(kit::CollectionView*, kit::CollectionViewLayout*, int) override;
    std::optional<double> minimumLineSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) override;
    std::optional<double> minimumInteritemSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) override;
    std::optional<QSizeF> referenceSizeForHeader(kit::CollectionView*, kit::CollectionViewLayout*, int) override;
    std::optional<QSizeF> referenceSizeForFooter(kit::CollectionView*, kit::CollectionViewLayout*, int) override;
    void didSelectItem(kit::CollectionView*, kit::IndexPath path) override;
    void scrollViewDidScroll(kit::ScrollView*) override;
    void scrollViewWillBeginDragging(kit::ScrollView*) override;
    void scrollViewDidEndDragging(kit::ScrollView*, bool decelerate) override;
    void scrollViewDidEndDecelerating(kit::ScrollView*) override;
    void scrollViewDidEndScrollingAnimation(kit::ScrollView*) override;

private:
    BVInstrumentListLayout layout() const;
    void scrollEnded();
    void showMenu(QPointF contentPoint);
    void showChangedRows();
    QPointer<kit::CollectionView> m_collectionView;
    QPointer<kit::ContextMenuOverlay> m_menu;
    bool m_market;
    bool m_isScrolling = false;
    bool m_isShowingSkeleton = false;
    QList<BVProductModel> m_rows;
    QSet<int> m_changedRows;
    bool m_frameScheduled = false;
};

// "bv://trade/product/detail?a=<id>&b=<prono>", the items percent-encoded.
QString instrumentRoute(const BVProductModel& row);
