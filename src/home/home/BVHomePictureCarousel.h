#pragma once

#include "base/advert/BVHomeBannerCell.h"
#include "base/pager/FSPageControl.h"
#include "base/pager/FSPagerView.h"
#include "base/pager/FSPagerViewDataSource.h"

#include <QList>
#include <QString>

namespace kit {
class View;
}

// What the blocks of the home page's header share.
namespace BVHomeBlocks {
// The reuse identifier of a block's pager cells.
QString cellIdentifier();
// Tells the home page whether it may scroll (not while a carousel is dragged).
void postScrollEnabled(bool value);
// Opens `route` from the view's screen: its navigation controller, or the screen itself.
void openRoute(kit::View* view, const QString& route, bool onScreen = false);
} // namespace BVHomeBlocks

// A carousel of pictures with page dots: the pager's source and delegate over `items`, whose
// `Picture` is the address each page shows; a tap goes to the owner's `tapItem`.
template <class Owner, class Item, QString Item::*Picture>
struct BVHomePictureCarousel : FSPagerViewDataSource, FSPagerViewDelegate {
    Owner* view = nullptr;
    FSPagerView* pager = nullptr;
    FSPageControl* dots = nullptr;
    QList<Item> items;

    int numberOfItemsInPagerView(FSPagerView*) override { return int(items.size()); }
    FSPagerViewCell* pagerViewCellForItemAtIndex(FSPagerView* p, int index) override {
        auto* cell = static_cast<BVHomeBannerCell*>(p->dequeueReusableCell(BVHomeBlocks::cellIdentifier(), index));
        if (index >= 0 && index < items.size()) cell->setImageURL(items.at(index).*Picture);
        return cell;
    }
    void pagerViewDidSelectItemAtIndex(FSPagerView*, int index) override { view->tapItem(index); }
    void pagerViewWillBeginDragging(FSPagerView*) override { BVHomeBlocks::postScrollEnabled(false); }
    void pagerViewWillEndDragging(FSPagerView*, int target) override {
        dots->setCurrentPage(target);
        BVHomeBlocks::postScrollEnabled(true);
    }
    void pagerViewDidEndScrollAnimation(FSPagerView* p) override { dots->setCurrentPage(p->currentIndex); }
};
