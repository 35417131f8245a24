#pragma once

#include "base/screen/BaseViewController.h"

#include <memory>

class BVLazyPages;
class BVPagingListView;

// The watchlist page of the trade tab: the header (search field, edit and list-style buttons),
// the category tabs ("全部" first) and one watchlist list per tab.
class BVTradeOptionalViewController : public BaseViewController {
    Q_OBJECT
public:
    explicit BVTradeOptionalViewController(QObject* parent = nullptr);
    ~BVTradeOptionalViewController() override;
    BVPagingListView* pagingView() const { return m_pagingView; }
    kit::ViewController* page(int index);

protected:
    void viewDidLoad() override;

private:
    BVPagingListView* m_pagingView = nullptr;
    std::unique_ptr<BVLazyPages> m_pages;
};
