#pragma once

#include "base/screen/BVBaseTableViewController.h"
#include "foundation/models/trade/BVProductModel.h"

#include <QStringList>
#include <memory>

class BVTradeAddViewModel;
class BVLazyPages;
class BVPagingListView;
class BVTradeAddHistoryView;
class BVTradeAddRows;
class BVTradeAddSubViewController;
class BVTradeAddTableViewCell;
class BVTradeSearchNavigationBar;

// The search-and-add screen ("bv://trade/add"): the search bar over the recent searches and one
// page per instrument category ("热门" first); while the search text is not empty its results
// cover the pages. Stars add to and remove from the watchlist; opening a result remembers its
// search text.
class BVTradeAddViewController : public BVBaseTableViewController<BVTradeAddViewModel> {
    Q_OBJECT
public:
    explicit BVTradeAddViewController(QObject* parent = nullptr);
    ~BVTradeAddViewController() override;

    BVTradeSearchNavigationBar* navBar() const { return m_navBar; }
    BVTradeAddHistoryView* headerView() const { return m_headerView; }
    BVPagingListView* pagingView() const { return m_pagingView; }
    BVTradeAddRows* results() const { return m_results.get(); }
    BVTradeAddSubViewController* page(int index);
    int headerHeight() const { return m_headerHeight; }
    // The category titles: the categories' names with the first read "热门".
    static QStringList titles();

protected:
    // What the search-and-add screen and its look-alikes do differently: the kind of category
    // page, the row cell, and what choosing a search result does.
    virtual BVTradeAddSubViewController* newPage() const;
    virtual BVTradeAddTableViewCell* makeRowCell() const;
    virtual void openSearchResult(const BVProductModel& row);
    void setupUI() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

private:
    // The page at `index`: the hot list first, then one per category.
    BVTradeAddSubViewController* makePage(int index) const;
    void setHeaderHeight(double height);
    BVTradeSearchNavigationBar* m_navBar = nullptr;
    BVTradeAddHistoryView* m_headerView = nullptr;
    BVPagingListView* m_pagingView = nullptr;
    std::unique_ptr<BVLazyPages> m_pages;
    std::unique_ptr<BVTradeAddRows> m_results;
    int m_headerHeight = 0;
};
