#pragma once

#include "base/screen/BaseViewController.h"

#include <memory>

class BVLazyPages;
class BVPagingListView;

// The trade tab: the titles "自选", "市场", "AI策略" over three pages (the watchlist, the market
// page and the strategies page). It opens on the watchlist for a logged-in user or the
// "favorite" quick action, else on the market page.
class BVTradeViewController : public BaseViewController {
    Q_OBJECT
public:
    explicit BVTradeViewController(QObject* parent = nullptr);
    ~BVTradeViewController() override;

    // The page to open on.
    static int defaultPage(bool loggedIn, const QString& shortcutType);
    BVPagingListView* pagingView() const { return m_pagingView; }
    kit::ViewController* page(int index);

protected:
    void viewDidLoad() override;

private:
    BVPagingListView* m_pagingView = nullptr;
    std::unique_ptr<BVLazyPages> m_pages;
};
