#pragma once

#include "base/screen/BaseViewController.h"

#include <memory>

class BVLazyPages;
class BVPagingListView;
class BVSegmentedTitleView;
namespace kit {
class ScrollView;
} // namespace kit

// One category of the strategy page: the running and the ended list side by side under their
// two titles, each made when first shown.
class BVAIStrategySubViewController : public BaseViewController {
    Q_OBJECT
public:
    explicit BVAIStrategySubViewController(QObject* parent = nullptr);
    ~BVAIStrategySubViewController() override;

    QString isHot = QStringLiteral("0");
    QString typeId;
    // The list of the selected title, once made.
    kit::ScrollView* currentListView() const;
    BVPagingListView* pagingView() const { return m_pagingView; }
    // The running/ended titles.
    BVSegmentedTitleView* segmentedView() const { return m_segmentedView; }
    kit::ViewController* list(int index);

protected:
    void viewDidLoad() override;

private:
    BVPagingListView* m_pagingView = nullptr;
    BVSegmentedTitleView* m_segmentedView = nullptr;
    std::unique_ptr<BVLazyPages> m_pages;
};
