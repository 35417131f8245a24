#pragma once

#include "base/screen/BaseViewController.h"

#include <QStringList>
#include <memory>

class BVLazyPages;
class BVPagingListView;

// The market page of the trade tab: a header (the search field and the list-style button), the
// category titles ("热门" first) and one live list per title.
class BVTradeMarketViewController : public BaseViewController {
    Q_OBJECT
public:
    explicit BVTradeMarketViewController(QObject* parent = nullptr);
    ~BVTradeMarketViewController() override;

    // The store's category names with the first one shown as "热门"; none without categories.
    static QStringList titles();
    BVPagingListView* pagingView() const { return m_pagingView; }
    // The page's screen, made on first use.
    kit::ViewController* page(int index);

protected:
    void viewDidLoad() override;

private:
    BVPagingListView* m_pagingView = nullptr;
    std::unique_ptr<BVLazyPages> m_pages;
};
