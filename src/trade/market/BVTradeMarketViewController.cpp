#include "trade/market/BVTradeMarketViewController.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/display/ScreenMetrics.h"
#include "base/pager/BVLazyPages.h"
#include "base/strip/BVPagingListView.h"
#include "foundation/models/trade/BVProductModel.h"
#include "foundation/stores/BVInstrumentStore.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "sys/EventPosting.h"
#include "trade/market/BVTradeMarketChildViewController.h"
#include "trade/market/BVTradeMarketHeaderView.h"
#include "trade/market/BVTradeMarketHotViewController.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"
#include "trade/keys/BVTradeNotificationNames.h"

#include <QPointer>

namespace {

// Design lengths of the market page: the title bar's height is scaled to the screen width here,
// the titles' font size and spacing by the title bar itself.
struct MarketPageStyle {
    double titleBarHeight = 42;
    double titleFont = Design::bodyFont;
    double titleSpacing = 20;
};
constexpr MarketPageStyle kMarketPage{};

// Unscaled: the header's height, and the line under the chosen title above the bar's bottom.
constexpr double kMarketPageHeaderHeight = 32;
constexpr double kMarketPageLineBottom = 9;

} // namespace

BVTradeMarketViewController::BVTradeMarketViewController(QObject* parent) : BaseViewController(parent) {}

BVTradeMarketViewController::~BVTradeMarketViewController() = default;

QStringList BVTradeMarketViewController::titles() {
    QStringList names;
    for (const BVProductCategoryModel& category : BVInstrumentStore::shared().productCategories().value_or(QList<BVProductCategoryModel>()))
        names.append(category.name);
    if (!names.isEmpty()) names[0] = sys::localized(QStringLiteral("热门"));
    return names;
}

kit::ViewController* BVTradeMarketViewController::page(int index) { return m_pages ? m_pages->page(index) : nullptr; }

void BVTradeMarketViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    m_pagingView = BVLazyPages::fillScreen(*this, scaledInt(kMarketPage.titleBarHeight), kMarketPage.titleFont, kMarketPage.titleSpacing);
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundBase());
    // The chosen category's title is in the accent colour.
    m_pagingView->titleBar()->setSelectedStyle(GlobalPicker::themeBlueColor(), kit::FontWeight::Medium);
    m_pagingView->titleBar()->setLineBottomOffset(kMarketPageLineBottom);
    m_pagingView->setHeaderView(new BVTradeMarketHeaderView, kMarketPageHeaderHeight);
    // A title tap shows its page at once.
    m_pagingView->animatesTitleTaps = false;

    // Without categories the hot list stands alone.
    QStringList names = titles();
    if (names.isEmpty()) names.append(sys::localized(QStringLiteral("热门")));
    const QList<BVProductCategoryModel> categories = BVInstrumentStore::shared().productCategories().value_or(QList<BVProductCategoryModel>());
    m_pages = std::make_unique<BVLazyPages>(this, m_pagingView, names, [categories](int index) -> kit::ViewController* {
        if (index == 0) return new BVTradeMarketHotViewController;
        auto* child = new BVTradeMarketChildViewController;
        if (index < categories.size()) child->categoryModel = categories.at(index);
        child->restoreFilterSelection();
        return child;
    });
    m_pages->page(0);

    // While a category's region tabs are dragged sideways the header holds still.
    QPointer<BVPagingListView> paging(m_pagingView);
    sys::observe(sys::NotificationCenter::defaultCenter(), BVNotificationName::tradeCountryScrollEnabled)
        .subscribe([paging](const BVScrollEnabling& change) {
            if (paging && change.enabled) paging->headerScrollEnabled = *change.enabled;
        })
        .disposed(objectDisposeBag(this));
}

#include "moc_BVTradeMarketViewController.cpp"
