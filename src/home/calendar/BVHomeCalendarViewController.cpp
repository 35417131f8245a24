/*
 * Builds the calendar page in viewDidLoad: a title bar, a day strip under it, and a paging view
 * whose screens are made on demand through BVLazyPages. Each day page is handed the strip's
 * currentDate when it is made, so a picked day reaches it without passing through this controller.
 * A swipe arrives through m_pages->onSelect and a tap on the bar through tapSegment; both end in
 * showStrip, which moves the top of the paging view to cover or uncover the strip.
 */
#include "home/calendar/BVHomeCalendarViewController.h"

#include "base/display/ScreenMetrics.h"
#include "base/pager/BVLazyPages.h"
#include "base/strip/BVPagingListView.h"
#include "base/strip/BVSegmentedBackgroundIndicator.h"
#include "base/strip/BVSegmentedTitleView.h"
#include "home/calendar/days/BVCalendarDayScreens.h"
#include "home/calendar/days/BVCalendarDataViewController.h"
#include "home/calendar/days/BVCalendarEventViewController.h"
#include "home/calendar/days/BVCalendarHolidayViewController.h"
#include "home/calendar/featured/BVCalendarFeaturedViewController.h"
#include "home/calendar/BVHomeCalendarSelectView.h"
#include "kit/collection/CollectionView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/scroll/ScrollView.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"

#include <QPointer>

namespace {

// Design lengths of the calendar page, scaled to the screen width where used.
struct CalendarHomeStyle {
    double pillTrim = 6;        // the tab pill narrower than its title
    double daySide = 14;        // the day strip from the page's sides
    double dayHeight = 60;
    double listTop = 72;        // the lists of a day under the tabs, clear of the day strip
};
constexpr CalendarHomeStyle kCalendarHome{};

QStringList calendarTabTitles() {
    return {sys::localized(QStringLiteral("精选")), sys::localized(QStringLiteral("数据")), sys::localized(QStringLiteral("事件")),
            sys::localized(QStringLiteral("假期"))};
}

} // namespace

BVHomeCalendarViewController::BVHomeCalendarViewController(QObject* parent) : kit::ViewController(parent) {}
BVHomeCalendarViewController::~BVHomeCalendarViewController() = default;

kit::ScrollView* BVHomeCalendarViewController::currentListView() const { return m_currentListView; }

void BVHomeCalendarViewController::viewDidLoad() {
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundPage());
    m_segmentedView = addTopPillTitleStrip(view(), calendarTabTitles(), -scaledToWidth(kCalendarHome.pillTrim));
    BVSegmentedTitleView* bar = m_segmentedView;

    // Added before the paging view, so the pages stack above the strip and can cover it when their
    // offset is 0.
    m_selectView = new BVHomeCalendarSelectView;
    view()->addSubview(m_selectView);
    m_selectView->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kCalendarHome.daySide));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kCalendarHome.daySide));
        make.top().equalTo(m_segmentedView->anchors().bottom());
        make.height().equalTo(scaledToWidth(kCalendarHome.dayHeight));
    });

    m_pagingView = new BVPagingListView;
    // The page has its own bar in m_segmentedView, so the paging view's built-in one takes no
    // height and stays hidden.
    m_pagingView->titleBarHeight = 0;
    m_pagingView->titleBar()->setHidden(true);
    m_pagingView->headerScrollEnabled = false;
    // Only the list on screen is shown while the lists rest.
    m_pagingView->setHidesPagesOutOfView(true);
    kit::themeBackgroundColor(m_pagingView, GlobalPicker::themeBackgroundBase());
    view()->addSubview(m_pagingView);

    // The callbacks hold the controller through a QPointer, which turns null once it is destroyed,
    // so a late scroll or selection does nothing.
    QPointer<BVHomeCalendarViewController> weak(this);
    // Reads listViewDidScrollCallback at each scroll rather than copying it, so it may be set or
    // replaced after the pages are made.
    const auto forward = [weak](kit::ScrollView* scroll) {
        if (weak && weak->listViewDidScrollCallback) weak->listViewDidScrollCallback(scroll);
    };
    BVHomeCalendarSelectView* strip = m_selectView;
    m_pages = std::make_unique<BVLazyPages>(this, m_pagingView, calendarTabTitles(), [weak, forward, strip](int index) -> kit::ViewController* {
        if (index == 0) {
            auto* featured = new BVCalendarFeaturedViewController;
            featured->listViewDidScrollCallback = forward;
            // Sets the starting list once; m_currentSet keeps a later run from replacing a list
            // chosen by a tap.
            if (weak && !weak->m_currentSet) {
                weak->m_currentListView = featured->collectionView();
                weak->m_currentSet = true;
            }
            return featured;
        }
        BVCalendarDayListScreenCore* day = index == 1   ? static_cast<BVCalendarDayListScreenCore*>(new BVCalendarDataViewController)
                                           : index == 2 ? static_cast<BVCalendarDayListScreenCore*>(new BVCalendarEventViewController)
                                                        : static_cast<BVCalendarDayListScreenCore*>(new BVCalendarHolidayViewController);
        // Filled in before the screen is returned, so the pager never gets a day page without its
        // date source.
        day->currentDate.emplace(strip->currentDate);
        day->listViewDidScrollCallback = forward;
        return day;
    });
    // Swipes move the bar's selection and show or cover the strip; taps also choose the list.
    m_pages->onSelect = [weak](int index) {
        if (!weak) return;
        weak->m_segmentedView->setSelectedIndex(index);
        weak->showStrip(index);
    };
    bar->onSelect = [weak](int index) {
        if (weak) weak->tapSegment(index);
    };
    // Gives the paging view its first constraints, as none were set above.
    showStrip(0);
    // Makes the featured page at once, which also fills m_currentListView.
    m_pages->page(0);
}

// Both lookups return null until viewDidLoad has created m_pages.
kit::ViewController* BVHomeCalendarViewController::page(int index) { return m_pages ? m_pages->page(index) : nullptr; }
kit::ViewController* BVHomeCalendarViewController::madePage(int index) const { return m_pages ? m_pages->madePage(index) : nullptr; }

// The casts must match the types the page factory makes: featured at 0, a day list elsewhere. A
// page not made yet gives null.
kit::ScrollView* BVHomeCalendarViewController::listOf(int index) const {
    kit::ViewController* made = madePage(index);
    if (index == 0) {
        auto* featured = qobject_cast<BVCalendarFeaturedViewController*>(made);
        return featured ? featured->collectionView() : nullptr;
    }
    auto* day = qobject_cast<BVCalendarDayListScreenCore*>(made);
    return day ? day->collectionView() : nullptr;
}

// The list is looked up after selectIndex because listOf finds only pages already made and does
// not make one.
void BVHomeCalendarViewController::tapSegment(int index) {
    m_pagingView->selectIndex(index, false);
    m_segmentedView->setSelectedIndex(index);
    m_currentListView = listOf(index);
    showStrip(index);
}

// Stores the offset first, since the constraint closure reads it. Constraints are remade, not
// added, so the old top constraint cannot conflict with the new one. Index 0 gives 0 and lies over
// the strip; index 2 gives 72 design units, the strip's 60 plus 12 of clearance.
void BVHomeCalendarViewController::showStrip(int index) {
    m_topOffset = index == 0 ? 0 : scaledToWidth(kCalendarHome.listTop);
    m_pagingView->remakeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().trailing().bottom().equalToSuperview();
        make.top().equalTo(m_segmentedView->anchors().bottom()).offset(m_topOffset);
    });
    view()->layoutIfNeeded();
}

#include "moc_BVHomeCalendarViewController.cpp"
