#include "trade/watchlist/BVTradeAddSubViewController.h"

#include "base/model/BVHasDisposeBag.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/routing/BVURLNavigator.h"
#include "kit/controller/NavigationController.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/list/TableView.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "trade/market/BVMarketListPresenter.h"
#include "trade/watchlist/BVTradeAddCountryView.h"
#include "trade/watchlist/BVTradeAddRows.h"
#include "trade/watchlist/BVTradeAddSubViewModel.h"
#include "trade/watchlist/BVTradeAddTableViewCell.h"
#include "foundation/palette/SurfaceColors.h"

#include <QPointer>

namespace {
// The region strip's design height, scaled to the screen width where used, and its unscaled
// height while the category has no regions.
constexpr double kAddRegionStripHeight = 42;
constexpr double kAddRegionStripNoneHeight = 0.01;
} // namespace

BVTradeAddSubViewController::BVTradeAddSubViewController(QObject* parent)
    : BVBaseTableViewController<BVTradeAddSubViewModel>(parent) {}

BVTradeAddSubViewController::~BVTradeAddSubViewController() = default;

rx::BehaviorRelay<QString>& BVTradeAddSubViewController::countryID() {
    if (!m_countryID) {
        const bool hasRegions = categoryModel && !categoryModel->country.isEmpty();
        m_countryID = std::make_unique<rx::BehaviorRelay<QString>>(hasRegions ? categoryModel->country.first().id : QString());
    }
    return *m_countryID;
}

BVTradeAddTableViewCell* BVTradeAddSubViewController::makeRowCell() const { return new BVTradeAddTableViewCell(QStringLiteral("Cell")); }

void BVTradeAddSubViewController::openRow(const BVProductModel& row) { appNavigator().open(instrumentRoute(row), navigationController()); }

void BVTradeAddSubViewController::setupUI() {
    xNavBar()->setHidden(true);
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundBase());
    const bool hasRegions = categoryModel && !categoryModel->country.isEmpty();
    m_countryHeaderView = new BVTradeAddCountryView;
    QPointer<BVTradeAddSubViewController> weak(this);
    m_countryHeaderView->categoryHandler = [weak](const QString& regionId) {
        if (!weak) return;
        weak->countryID().accept(regionId);
        weak->m_reloadCountryTrigger.accept(rx::Unit{});
    };
    m_countryHeaderView->categoryModel = categoryModel;
    m_countryHeaderView->reloadCategories();
    view()->addSubview(m_countryHeaderView);
    m_countryHeaderView->makeConstraints([hasRegions](kit::ConstraintMaker& make) {
        make.leading().trailing().top().equalToSuperview();
        make.height().equalTo(hasRegions ? scaledToWidth(kAddRegionStripHeight) : kAddRegionStripNoneHeight);
    });

    kit::TableView* table = tableView();
    m_rows = std::make_unique<BVTradeAddRows>(table, [this] { return makeRowCell(); });
    view()->addSubview(table);
    table->makeConstraints([this](kit::ConstraintMaker& make) {
        make.top().equalTo(m_countryHeaderView->anchors().bottom());
        make.leading().trailing().bottom().equalToSuperview();
    });
}

void BVTradeAddSubViewController::viewDidLoad() {
    BVBaseTableViewController<BVTradeAddSubViewModel>::viewDidLoad();
    rx::DisposeBag& bag = objectDisposeBag(this);
    QPointer<BVTradeAddSubViewController> weak(this);
    m_rows->onScroll = [weak](kit::ScrollView* scroll) {
        if (weak && weak->listViewDidScrollCallback) weak->listViewDidScrollCallback(scroll);
    };
    m_rows->onSelect = [weak](const BVProductModel& row) {
        if (weak) weak->openRow(row);
    };
    BVTradeAddSubViewModel& vm = viewModel();
    const auto output = vm.transform({typeid_.value_or(QString()), isHot.value_or(QString()), countryID().asObservable(),
                                      m_rows->buttonTapped.asObservable(), reloadTrigger.asObservable(), m_getData.asObservable(),
                                      m_reloadCountryTrigger.asObservable()});
    bag.insert(output.list.subscribe([weak](const QList<BVProductModel>& rows) {
        if (weak) weak->m_rows->setRows(rows);
    }));
    bindAddListLoading(vm, view(), bag);
    m_getData.accept(rx::Unit{});
}

#include "moc_BVTradeAddSubViewController.cpp"
