#pragma once

#include "kit/scroll/ScrollViewDelegate.h"

#include <functional>

namespace kit {
class ScrollView;
}

// Reports the page a horizontally paging scroll view came to rest on.
class BVPageIndexObserver : public kit::ScrollViewDelegate {
public:
    std::function<void(int page)> onPage;
    void scrollViewDidEndDecelerating(kit::ScrollView* scrollView) override;
};

// A horizontal pager without indicator whose resting page goes to `observer` (not owned).
kit::ScrollView* makeHorizontalPager(BVPageIndexObserver* observer);
