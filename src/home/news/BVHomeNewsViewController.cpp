/*
 * Hosts the news categories as a strip of pill titles over a pager that holds one article list per
 * category. The category stream fills the strip and builds a new set of lazily made pages; a
 * tapped title drives the pager, and the pager's selection in turn moves the strip. Throughout,
 * m_currentListView follows the list in front, so that pageScrollView can hand it to the
 * container.
 */
#include "home/news/BVHomeNewsViewController.h"

#include "base/display/ScreenMetrics.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/pager/BVLazyPages.h"
#include "base/strip/BVPagingListView.h"
#include "base/strip/BVSegmentedBackgroundIndicator.h"
#include "base/strip/BVSegmentedTitleView.h"
#include "home/news/BVHomeNewsListViewController.h"
#include "kit/collection/CollectionView.h"
#include "kit/scroll/ScrollView.h"
#include "rx/Rx.h"

#include <QPointer>

namespace {

// Design lengths of the news tab, scaled where used.
struct NewsStyle {
    double barHeight = 40, titleSpacing = 12;
    double pillTrim = 6;  // the selected title's pill narrower than its title
};
constexpr NewsStyle kNews;

} // namespace

BVHomeNewsViewController::BVHomeNewsViewController(QObject* parent) : BVBaseViewController<BVHomeNewsViewModel>(parent) {}

BVHomeNewsViewController::~BVHomeNewsViewController() = default;

kit::ScrollView* BVHomeNewsViewController::pageScrollView() {
    // Stays null while the chosen category's list has not been made; the caller then gets an empty
    // scroll view in place of null.
    if (m_currentListView) return m_currentListView;
    return new kit::ScrollView;
}

void BVHomeNewsViewController::setListViewDidScrollCallback(std::function<void(kit::ScrollView*)> callback) {
    // Lists look this member up at each scroll instead of copying it, so a callback set later also
    // reaches lists already made.
    m_listViewDidScrollCallback = std::move(callback);
}

BVHomeNewsListViewController* BVHomeNewsViewController::madeList(int index) const {
    // Null before the first categories arrive and for a category whose list has not been made.
    return m_pages ? qobject_cast<BVHomeNewsListViewController*>(m_pages->madePage(index)) : nullptr;
}

void BVHomeNewsViewController::viewDidLoad() {
    BVBaseViewController<BVHomeNewsViewModel>::viewDidLoad();
    m_pagingView = BVLazyPages::fillScreen(*this, scaledToWidth(kNews.barHeight), 13, scaledToWidth(kNews.titleSpacing));
    // The categories sit on pills over the paging list's own titles.
    m_pagingView->titleBar()->setHidden(true);
    // Only the category on screen is shown while the lists rest.
    m_pagingView->setHidesPagesOutOfView(true);
    m_segmentedView = addTopPillTitleStrip(view(), QStringList(), -scaledToWidth(kNews.pillTrim));
    BVSegmentedTitleView* bar = m_segmentedView;
    QPointer<BVHomeNewsViewController> weak(this);
    // A tapped title brings its list to the front when that list exists; its creation does otherwise.
    bar->onSelect = [weak](int index) {
        if (!weak || !weak->m_pagingView) return;
        BVHomeNewsListViewController* made = weak->madeList(index);
        // A list not yet made leaves this null; the page factory in showCategories fills it in.
        weak->m_currentListView = made ? made->collectionView() : nullptr;
        const int from = weak->m_pagingView->selectedIndex();
        // The pages strictly between the old and the new one. Going from 0 to 3 gives 1 to 2, the
        // pages the animation slides past; going from 0 to 1 gives 1 to 0, an empty range. It is
        // worked out before selectIndex, which changes the selection it starts from.
        weak->m_passedOver = {std::min(from, index) + 1, std::max(from, index) - 1};
        weak->m_pagingView->selectIndex(index, true);
    };
    objectDisposeBag(this).insert(viewModel().transform({m_getDataTrigger.asObservable()}).list.subscribe([weak](const QList<BVHomeNewsCategoryModel>& list) {
        if (weak) weak->showCategories(list);
    }));
    // Sent last, once the subscription is there to receive the categories.
    m_getDataTrigger.accept(rx::Unit());
}

// Runs for each category list that arrives: it starts again at the first title and replaces the
// pages with new ones.
void BVHomeNewsViewController::showCategories(const QList<BVHomeNewsCategoryModel>& list) {
    m_ids.clear();
    QStringList names;
    for (const BVHomeNewsCategoryModel& category : list) {
        m_ids << category.id;
        names << category.name;
    }
    m_segmentedView->dataSource().titles = names;
    m_segmentedView->setSelectedIndex(0);
    m_segmentedView->reloadData();
    QPointer<BVHomeNewsViewController> weak(this);
    // The page factory keeps its own copy, so a page made later takes its id from the same list as
    // its title, whatever m_ids holds by then.
    const QStringList ids = m_ids;
    m_pages = std::make_unique<BVLazyPages>(this, m_pagingView, names, [weak, ids](int index) -> kit::ViewController* {
        auto* page = new BVHomeNewsListViewController;
        // Set before the page is handed over, since the list reads its id when its view loads.
        page->id = ids.value(index);
        page->listViewDidScrollCallback = [weak](kit::ScrollView* scrollView) {
            if (weak && weak->m_listViewDidScrollCallback) weak->m_listViewDidScrollCallback(scrollView);
        };
        // A page made only because the animation passes over it must not become the current list.
        // In a move from 0 to 3, making page 1 or 2 leaves m_currentListView alone, while making
        // page 3 sets it.
        if (weak && (index < weak->m_passedOver.first || index > weak->m_passedOver.second)) weak->m_currentListView = page->collectionView();
        return page;
    });
    BVSegmentedTitleView* bar = m_segmentedView;
    // Keeps the strip in step when the pager's selection changes by a swipe.
    m_pages->onSelect = [bar](int index) { bar->setSelectedIndex(index); };
    // Asks for the first category's list at once, without waiting for a tap or swipe.
    m_pages->page(0);
}

#include "moc_BVHomeNewsViewController.cpp"
