#pragma once

#include "kit/controller/ViewController.h"

#include <functional>
#include <memory>

class BVHomeCalendarSelectView;
class BVLazyPages;
class BVPagingListView;
class BVSegmentedTitleView;
namespace kit {
class ScrollView;
}

// The economic calendar page of the home tab: a bar of four pages (featured, data, events,
// holidays), the day strip under it for the three day pages (whose day is the strip's
// `currentDate`, one relay shared by all three), and the pages made when first shown. The featured
// page covers the strip.
class BVHomeCalendarViewController : public kit::ViewController {
    Q_OBJECT
public:
    explicit BVHomeCalendarViewController(QObject* parent = nullptr);
    ~BVHomeCalendarViewController() override;

    // Set by the home tab's paging view: told the scroll view of the page that scrolls.
    std::function<void(kit::ScrollView*)> listViewDidScrollCallback;
    // The list of the page last chosen by a tap on the bar (the featured list at first).
    kit::ScrollView* currentListView() const;

    BVSegmentedTitleView* segmentedView() const { return m_segmentedView; }
    BVHomeCalendarSelectView* selectView() const { return m_selectView; }
    BVPagingListView* listContainerView() const { return m_pagingView; }
    // The page's screen (made now when needed).
    kit::ViewController* page(int index);
    kit::ViewController* madePage(int index) const;
    // The bar's tap on a title, as the user does.
    void tapSegment(int index);
    // How far below the bar the pages start: 0 for the featured page, scaled 72 for the others.
    double listTopOffset() const { return m_topOffset; }

protected:
    void viewDidLoad() override;

private:
    void showStrip(int index);
    kit::ScrollView* listOf(int index) const;
    BVSegmentedTitleView* m_segmentedView = nullptr;
    BVHomeCalendarSelectView* m_selectView = nullptr;
    BVPagingListView* m_pagingView = nullptr;
    std::unique_ptr<BVLazyPages> m_pages;
    kit::ScrollView* m_currentListView = nullptr;
    bool m_currentSet = false;
    double m_topOffset = 0;
};
