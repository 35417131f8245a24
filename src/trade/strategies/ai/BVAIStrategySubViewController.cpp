/*
 * Puts the running and the ended list of one category side by side and keeps a strip of pill
 * titles in step with them. Choosing a pill selects the page, and selecting a page moves the pill.
 * The lists come from a factory that gets the category by value, so isHot and typeId must be set
 * before the view loads.
 */
#include "trade/strategies/ai/BVAIStrategySubViewController.h"

#include "base/display/ScreenMetrics.h"
#include "base/pager/BVLazyPages.h"
#include "base/strip/BVPagingListView.h"
#include "base/strip/BVSegmentedBackgroundIndicator.h"
#include "base/strip/BVSegmentedTitleView.h"
#include "kit/collection/CollectionView.h"
#include "sys/Localization.h"
#include "trade/strategies/ai/BVAIStrategyNowViewController.h"
#include "trade/strategies/ai/BVAIStrategyOverViewController.h"

namespace {

// The paging list's title bar in design lengths, scaled to the screen width where used.
constexpr double kStrategySubPagesBarHeight = 40;
// Unscaled: its titles' font size and spacing.
constexpr double kStrategySubPagesTitleFont = 13;
constexpr double kStrategySubPagesTitleSpacing = 12;

} // namespace

BVAIStrategySubViewController::BVAIStrategySubViewController(QObject* parent) : BaseViewController(parent) {}
BVAIStrategySubViewController::~BVAIStrategySubViewController() = default;

void BVAIStrategySubViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    m_pagingView = BVLazyPages::fillScreen(*this, scaledToWidth(kStrategySubPagesBarHeight), kStrategySubPagesTitleFont, kStrategySubPagesTitleSpacing);
    // The running/ended titles sit on pills over the paging list's own titles.
    m_pagingView->titleBar()->setHidden(true);
    m_segmentedView = addTopPillTitleStrip(view(), QStringList{sys::localized(QStringLiteral("当前活跃")), sys::localized(QStringLiteral("已结束"))}, 0);
    BVSegmentedTitleView* bar = m_segmentedView;
    BVPagingListView* paging = m_pagingView;
    bar->onSelect = [paging](int index) { paging->selectIndex(index, true); };
    // Copied because the factory can run long after this method, when a page is first shown; later
    // changes to the two fields don't reach the lists.
    const QString hot = isHot, type = typeId;
    m_pages = std::make_unique<BVLazyPages>(
        this, m_pagingView, QStringList{sys::localized(QStringLiteral("当前活跃")), sys::localized(QStringLiteral("已结束"))},
        [hot, type](int index) -> kit::ViewController* {
            // Index 0 is the running list and any other the ended one, so both title lists must
            // keep this order.
            if (index == 0) {
                auto* running = new BVAIStrategyNowViewController;
                running->isHot = hot;
                running->typeId = type;
                return running;
            }
            auto* ended = new BVAIStrategyOverViewController;
            ended->isHot = hot;
            ended->typeId = type;
            return ended;
        });
    // The way back: a page change made without the pills still moves the selected pill.
    m_pages->onSelect = [bar](int index) { bar->setSelectedIndex(index); };
    // Asks for the running list at once, so there is a page to show when the screen opens.
    m_pages->page(0);
}

// May build the page it is asked for, while currentListView() looks only at pages already made;
// null before the view has loaded.
kit::ViewController* BVAIStrategySubViewController::list(int index) { return m_pages ? m_pages->page(index) : nullptr; }

kit::ScrollView* BVAIStrategySubViewController::currentListView() const {
    if (!m_pages || !m_pagingView) return nullptr;
    // Both lists derive from this core, so one cast serves either; a page not made yet is null and
    // stays null through the cast.
    auto* screen = dynamic_cast<BVAIStrategyListScreenCore*>(m_pages->madePage(m_pagingView->selectedIndex()));
    return screen ? screen->collectionView() : nullptr;
}

#include "moc_BVAIStrategySubViewController.cpp"
