#pragma once

#include "base/screen/BVBaseViewController.h"
#include "home/news/BVHomeNewsViewModel.h"
#include "rx/PublishRelay.h"

#include <QPointer>
#include <functional>
#include <memory>

class BVHomeNewsListViewController;
class BVLazyPages;
class BVPagingListView;
class BVSegmentedTitleView;
namespace kit {
class ScrollView;
}

// The news tab of the home page: the category titles over one article list per category.
class BVHomeNewsViewController : public BVBaseViewController<BVHomeNewsViewModel> {
    Q_OBJECT
public:
    explicit BVHomeNewsViewController(QObject* parent = nullptr);
    ~BVHomeNewsViewController() override;

    // The home page's paging area: the list in front (a new empty scroll view while there is
    // none) and the callback told of its scrolls.
    kit::ScrollView* pageScrollView();
    void setListViewDidScrollCallback(std::function<void(kit::ScrollView*)> callback);
    const QStringList& ids() const { return m_ids; }
    BVSegmentedTitleView* segmentedView() const { return m_segmentedView; }
    BVHomeNewsListViewController* madeList(int index) const;

protected:
    void viewDidLoad() override;

private:
    void showCategories(const QList<BVHomeNewsCategoryModel>& list);
    QPointer<kit::ScrollView> m_currentListView;
    std::function<void(kit::ScrollView*)> m_listViewDidScrollCallback;
    QStringList m_ids;
    BVSegmentedTitleView* m_segmentedView = nullptr;
    BVPagingListView* m_pagingView = nullptr;
    // The pages a tapped title's slide passes over (first, last; empty when first > last): made on
    // the way, they do not take the place of the tapped one in front.
    std::pair<int, int> m_passedOver{1, 0};
    std::unique_ptr<BVLazyPages> m_pages;
    rx::PublishRelay<rx::Unit> m_getDataTrigger;
};
