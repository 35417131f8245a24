/*
 * Runs the sheet that lists price alerts and deletes them after a confirmation. viewDidLoad()
 * builds the title and the table, then binds the view model to two streams: the instrument id,
 * sent once, and the confirmed row indexes. The rows come back into m_list, from which the table
 * gets its cells. A finished deletion is announced by a notification and a toast.
 */
#include "trade/alerts/lists/BVAlertsListViewController.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/alert/BVAlertView.h"
#include "base/alert/BVErrorView.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/progress/BVLoading.h"
#include "base/progress/BVProgressHUD.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/display/ScreenMetrics.h"
#include "kit/theme/Theme.h"
#include "kit/text/Label.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/list/TableView.h"
#include "rx/Rx.h"
#include "sys/Dispatch.h"
#include "sys/Localization.h"
#include "sys/EventPosting.h"
#include "sys/NotificationCenter.h"
#include "trade/alerts/lists/BVAlertsListViewModel.h"
#include "trade/alerts/page/BVAlertTabSupport.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"
#include "shared/keys/BVSharedNotificationNames.h"

#include <QPointer>

namespace {

// Design lengths of the alert list sheet, scaled to the screen width where used.
struct AlertsSheetStyle {
    double titleFont = Design::subtitleFont;
    double titleTop = 16;
    double listTop = 50;
    double rowHeight = 66;
    double headerHeight = 42;
    double headerFont = 13;
};
constexpr AlertsSheetStyle kAlertsSheet{};

} // namespace

BVAlertsListViewController::BVAlertsListViewController(std::optional<BVAlertServices> services, QObject* parent)
    : BVBaseViewController(parent) {
    // Without services no view model is set here; one made by BVAlertsListViewModel's default
    // constructor works with the live services.
    if (services) setViewModel(std::make_shared<BVAlertsListViewModel>(std::move(*services)));
}

// Defaulted here, where the view model's type is complete; the header only declares it.
BVAlertsListViewController::~BVAlertsListViewController() = default;

BVPanModalFormHeight BVAlertsListViewController::longForm() const {
    // Puts the sheet's top half-way down: 422 on a screen 844 high.
    return BVPanModalFormHeight::belowTop(screenHeight() / 2);
}

kit::ScrollView* BVAlertsListViewController::trackedScrollView() const { return m_list.table; }

void BVAlertsListViewController::viewDidLoad() {
    BVBaseViewController::viewDidLoad();
    xNavBar()->setHidden(true);
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundElevatedAlt());
    m_titleLabel = new kit::Label(sys::localized(QStringLiteral("提醒列表")));
    m_titleLabel->setFont(appFont(scaledToWidth(kAlertsSheet.titleFont), kit::FontWeight::Medium));
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextPrimary());
    // The row height goes in unscaled, since makeAlertTable() scales it; scaling it here as well
    // would apply the factor twice.
    m_list.table = makeAlertTable(this, this, &m_list.empty, kAlertsSheet.rowHeight);
    // The name must match the one cellForRow() asks for.
    m_list.table->registerCell<BVAlertsListTableViewCell>(QStringLiteral("AlertCell"));
    view()->addSubview(m_titleLabel);
    view()->addSubview(m_list.table);
    m_titleLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(kAlertsSheet.titleTop));
        make.centerX().equalToSuperview();
    });
    m_list.table->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(kAlertsSheet.listTop));
        make.leading().trailing().bottom().equalToSuperview();
    });
    bindViewModel();
}

void BVAlertsListViewController::bindViewModel() {
    auto& vm = viewModel();
    auto& bag = objectDisposeBag(this);
    const auto out = vm.transform({m_getData.asObservable(), m_list.removals.asObservable()});
    // Sent only after transform() has subscribed: a publish subject keeps nothing for late
    // subscribers, so an earlier id would be lost. futuresId is read only here and must be set
    // before the view loads.
    m_getData.onNext(futuresId.value_or(QString()));
    m_list.follow(this, out.list, bag);
    out.deleteSuccess
        .drive([](const rx::Unit&) {
            // The notification goes out at once, the toast after a delay. The delayed closure
            // captures nothing of the sheet, so it can run after the sheet is gone.
            sys::Dispatch::mainAfter(100, [] { showDeleteSuccessToast(); });
            sys::post(sys::NotificationCenter::defaultCenter(), BVNotificationName::updatePriceAlertList, BVAlertListChange{false});
        })
        .disposed(bag);
    BVAlertTabSupport::bindScreenLoading(this, vm);
}

kit::TableViewCell* BVAlertsListViewController::cellForRow(kit::TableView* table, kit::IndexPath path) {
    return m_list.cell<BVAlertsListTableViewCell>(table, path, QStringLiteral("AlertCell"), this);
}

std::optional<double> BVAlertsListViewController::heightForHeader(kit::TableView*, int) { return scaledToWidth(kAlertsSheet.headerHeight); }

// The font size is passed unscaled because the header scales it itself. The false gives the header
// the same background colour as the sheet and starts the frequency caption at its fixed offset.
kit::View* BVAlertsListViewController::viewForHeader(kit::TableView*, int) { return new BVAlertsListHeaderView(kAlertsSheet.headerFont, false); }

void BVAlertsListViewController::deleteButtonTapped(int index) { m_list.confirmRemoval(this, new BVAlertsListTipVie, index); }

#include "moc_BVAlertsListViewController.cpp"
