#include "base/pager/BVLazyPages.h"

#include "base/navbar/BaseNavigationBar.h"
#include "base/screen/BaseViewController.h"
#include "base/strip/BVPagingListView.h"
#include "foundation/palette/SurfaceColors.h"
#include "kit/View.h"
#include "kit/controller/ViewController.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"

BVLazyPages::BVLazyPages(kit::ViewController* owner, BVPagingListView* paging, const QStringList& titles, Maker maker)
    : m_owner(owner), m_maker(std::move(maker)) {
    for (int i = 0; i < titles.size(); ++i) {
        auto* container = new kit::View;
        container->setBackgroundColor(Qt::transparent);
        m_containers.push_back(container);
        m_pages.push_back(nullptr);
    }
    paging->setPages(titles, m_containers);
    paging->onSelect = [this](int index) {
        page(index);
        if (onSelect) onSelect(index);
    };
    paging->onPageAppear = [this](int index) { page(index); };
}

kit::ViewController* BVLazyPages::page(int index) {
    if (index < 0 || index >= count()) return nullptr;
    if (!m_pages[size_t(index)]) {
        kit::ViewController* screen = m_maker(index);
        m_pages[size_t(index)] = screen;
        m_owner->addChild(screen, m_containers[size_t(index)]);
        // The container may not have its size yet: the page follows it.
        screen->view()->makeConstraints([](kit::ConstraintMaker& make) { make.edges().equalToSuperview(); });
    }
    return m_pages[size_t(index)];
}

kit::ViewController* BVLazyPages::madePage(int index) const {
    return index >= 0 && index < count() ? m_pages[size_t(index)] : nullptr;
}

BVPagingListView* BVLazyPages::fillScreen(BaseViewController& screen, double barHeight, double fontSize, double spacing) {
    screen.xNavBar()->setHidden(true);
    kit::themeBackgroundColor(screen.view(), GlobalPicker::themeBackgroundPage());
    auto* paging = new BVPagingListView;
    screen.view()->addSubview(paging);
    paging->makeConstraints([](kit::ConstraintMaker& make) { make.edges().equalToSuperview(); });
    paging->titleBarHeight = barHeight;
    paging->titleBar()->setTitleFontSize(fontSize);
    paging->titleBar()->setItemSpacing(spacing);
    return paging;
}
