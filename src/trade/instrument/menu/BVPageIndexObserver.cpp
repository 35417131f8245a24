#include "trade/instrument/menu/BVPageIndexObserver.h"

#include "kit/scroll/ScrollView.h"

#include <cmath>

void BVPageIndexObserver::scrollViewDidEndDecelerating(kit::ScrollView* scrollView) {
    const double width = scrollView->frame().width();
    if (width > 0 && onPage) onPage(int(std::lround(scrollView->contentOffset().x() / width)));
}

kit::ScrollView* makeHorizontalPager(BVPageIndexObserver* observer) {
    auto* pager = new kit::ScrollView;
    pager->setPagingEnabled(true);
    pager->setShowsHorizontalScrollIndicator(false);
    pager->setContentInsetAdjustmentBehavior(kit::ContentInsetAdjustment::Never);
    pager->setDelegate(observer);
    return pager;
}
