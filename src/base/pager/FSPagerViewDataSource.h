#pragma once

class FSPagerView;
class FSPagerViewCell;

// Both required: the carousel asks for the count whenever it lays out afresh, and for a cell per
// item shown (normally through FSPagerView::dequeueReusableCell).
class FSPagerViewDataSource {
public:
    virtual ~FSPagerViewDataSource() = default;
    virtual int numberOfItemsInPagerView(FSPagerView* pager) = 0;
    virtual FSPagerViewCell* pagerViewCellForItemAtIndex(FSPagerView* pager, int index) = 0;
};

// All optional. Indexes are item indexes, 0 ..< numberOfItems.
class FSPagerViewDelegate {
public:
    virtual ~FSPagerViewDelegate() = default;
    virtual bool pagerViewShouldHighlightItemAtIndex(FSPagerView*, int) { return true; }
    virtual void pagerViewDidHighlightItemAtIndex(FSPagerView*, int) {}
    virtual bool pagerViewShouldSelectItemAtIndex(FSPagerView*, int) { return true; }
    virtual void pagerViewDidSelectItemAtIndex(FSPagerView*, int) {}
    virtual void pagerViewWillDisplayCell(FSPagerView*, FSPagerViewCell*, int) {}
    virtual void pagerViewDidEndDisplayingCell(FSPagerView*, FSPagerViewCell*, int) {}
    virtual void pagerViewWillBeginDragging(FSPagerView*) {}
    virtual void pagerViewWillEndDragging(FSPagerView*, int /*targetIndex*/) {}
    virtual void pagerViewDidScroll(FSPagerView*) {}
    virtual void pagerViewDidEndScrollAnimation(FSPagerView*) {}
    virtual void pagerViewDidEndDecelerating(FSPagerView*) {}
};
