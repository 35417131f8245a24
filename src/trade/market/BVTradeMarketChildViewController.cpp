/*
 * Shows one market category as a live list under a strip of regions. The filter lives in two
 * relays, countryID and industryID: restoreFilterSelection() seeds them, the strip's handlers
 * change them and then fire m_refreshCategory, and the view model gets all three through
 * transform(). Its output goes to the list host, whose presenter holds the rows that itemCount()
 * counts. setupUI() creates that host, so it has to run before viewDidLoad() reaches its own
 * bindings.
 */
#include "trade/market/BVTradeMarketChildViewController.h"

#include "base/model/BVHasDisposeBag.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/display/ScreenMetrics.h"
#include "kit/collection/CollectionView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "trade/market/BVMarketListViewModel.h"
#include "trade/palette/TradePalette.h"
#include "rx/Rx.h"
#include "trade/market/BVLiveListHost.h"
#include "trade/market/BVMarketListPresenter.h"
#include "trade/market/BVMarketCountryView.h"

namespace {
// The region strip's design height, scaled to the screen width where used, and its unscaled
// height while the category has no regions.
constexpr double kMarketRegionStripHeight = 40;
constexpr double kMarketRegionStripNoneHeight = 0.01;
} // namespace

BVTradeMarketChildViewController::BVTradeMarketChildViewController(QObject* parent)
    : BVBaseCollectionController<BVTradeMarketChildViewModel>(parent) {}

BVTradeMarketChildViewController::~BVTradeMarketChildViewController() = default;

// The industry is looked up only under a stored region, so without one both relays become empty
// strings. Without a category they keep the values they had.
void BVTradeMarketChildViewController::restoreFilterSelection() {
    if (!categoryModel) return;
    const std::optional<int> region = BVMarketCountryView::storedRegion(*categoryModel);
    // at() needs an index within the list: a stored region 2 takes the id of the third country, so
    // this relies on storedRegion() returning no index past the end.
    countryID.accept(region ? categoryModel->country.at(*region).id : QString());
    industryID.accept(region ? BVMarketCountryView::storedIndustryId(*categoryModel, *region) : QString());
}

void BVTradeMarketChildViewController::setupUI() {
    xNavBar()->setHidden(true);
    // Decided once, here: a category set later changes neither the strip's height nor its
    // visibility.
    const bool hasRegions = categoryModel && !categoryModel->country.isEmpty();
    m_countryView = new BVMarketCountryView;
    if (categoryModel) m_countryView->setCategory(*categoryModel);
    view()->addSubview(m_countryView);
    m_countryView->makeConstraints([hasRegions](kit::ConstraintMaker& make) {
        make.leading().trailing().top().equalToSuperview();
        make.height().equalTo(hasRegions ? scaledToWidth(kMarketRegionStripHeight) : kMarketRegionStripNoneHeight);
    });
    m_countryView->setHidden(!hasRegions);
    // A hairline along the strip's top edge, hidden with it.
    auto* topLine = new kit::View;
    kit::themeBackgroundColor(topLine, GlobalPicker::themeHairline());
    view()->addSubview(topLine);
    topLine->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_countryView->anchors().leading());
        make.trailing().equalTo(m_countryView->anchors().trailing());
        make.top().equalTo(m_countryView->anchors().top());
        make.height().equalTo(hairlineWidth());
    });
    topLine->setHidden(!hasRegions);
    m_countryView->handler = [this](int index, const QString& industry) {
        collectionView()->setContentOffset({0, 0});
        // An index outside the list, such as -1, clears the region. Both ids are stored before the
        // refresh fires, so that whoever handles it finds the new pair.
        const bool chosen = categoryModel && index >= 0 && index < categoryModel->country.size();
        countryID.accept(chosen ? categoryModel->country.at(index).id : QString());
        industryID.accept(industry);
        m_refreshCategory.accept(rx::Unit{});
    };
    m_countryView->categoryHandler = [this](const QString& industry) {
        collectionView()->setContentOffset({0, 0});
        // The region keeps its value; only the industry within it changes.
        industryID.accept(industry);
        m_refreshCategory.accept(rx::Unit{});
    };
    m_host = new BVLiveListHost(this, collectionView(), true);
    m_host->layout(m_countryView);
}

void BVTradeMarketChildViewController::viewDidLoad() {
    BVBaseCollectionController<BVTradeMarketChildViewModel>::viewDidLoad();
    rx::DisposeBag& bag = objectDisposeBag(this);
    // A publish relay keeps nothing for later subscribers, so getData fires only after transform()
    // and both bindings are in place; fired earlier, the first load would be lost.
    rx::PublishRelay<rx::Unit> getData;
    const auto output = viewModel().transform({categoryModel ? categoryModel->id : QString(), m_host->tradeTrigger.asObservable(),
                                               m_host->addTrigger.asObservable(), m_host->removeTrigger.asObservable(),
                                               countryID.asObservable(), industryID.asObservable(), m_refreshCategory.asObservable(),
                                               reloadTrigger.asObservable(), getData.asObservable(), m_host->scrollDidEnd.asObservable()});
    m_host->bindMarketOutput(output, viewModel().countryLoading, bag);
    m_host->bindSkeleton(viewModel().loading, bag);
    getData.accept(rx::Unit{});
}

// Without a failure the answer is false whatever the base class says; with one, the base class
// still decides.
bool BVTradeMarketChildViewController::emptyStateShouldDisplay(kit::ScrollView* list) {
    return showsFailure() && BVBaseCollectionController<BVTradeMarketChildViewModel>::emptyStateShouldDisplay(list);
}

void BVTradeMarketChildViewController::viewWillAppear(bool animated) {
    BVBaseCollectionController<BVTradeMarketChildViewModel>::viewWillAppear(animated);
    m_host->reportVisibleRows();
}

// The host is null until setupUI() has run, and a count asked for before that is 0.
int BVTradeMarketChildViewController::itemCount() { return m_host ? int(m_host->presenter()->rows().size()) : 0; }

#include "moc_BVTradeMarketChildViewController.cpp"
