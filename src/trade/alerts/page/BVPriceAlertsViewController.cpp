/*
 * Builds the price-alerts screen of one instrument and wires it to its view model. On load the
 * views are laid out first, then the model's outputs are bound, and only then is the system's
 * notification permission read. Loaded data flows from the view model into the relays of both
 * tabs, whichever is visible. The vertical layout hangs on the banner: the segments are pinned
 * under it and the tabs under the segments, so moving the banner moves the rest. The instrument
 * id, starting segment and services are taken up during loading, so they must be set before it.
 */
#include "trade/alerts/page/BVPriceAlertsViewController.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/alert/BVErrorView.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/progress/BVLoading.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/button/ButtonLayout.h"
#include "base/display/InterfaceStyle.h"
#include "base/display/ScreenMetrics.h"
#include "base/sheet/BVPanModal.h"
#include "kit/theme/Theme.h"
#include "kit/text/Label.h"
#include "kit/app/Application.h"
#include "kit/control/Button.h"
#include "kit/control/SegmentedControl.h"
#include "kit/layout/ConstraintMaker.h"
#include "network/BVConsole.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "sys/NotificationAuthorization.h"
#include "sys/NotificationCenter.h"
#include "trade/alerts/page/BVAlertTabSupport.h"
#include "trade/alerts/lists/BVAlertsListViewController.h"
#include "trade/alerts/page/BVPriceAlertsViewModel.h"
#include "trade/alerts/page/BVSetPriceAlertsViewController.h"
#include "trade/alerts/page/BVWatchPriceAlertsViewController.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>

namespace {

struct PriceAlertsStyle {
    double listButtonFontSize = Design::captionFont; // the alert list button in the bar
    double listButtonTrailing = 16;
    double segmentTop = 12;           // below the push banner
    double segmentInset = 16;         // from each side
    double segmentHeight = 30;
    double segmentFontSize = 13;
    double tabTop = 14;               // the tabs below the segments
    double bannerTop = 10;            // the push banner below the bar while shown
    double bannerInset = 10;          // from each side
};
constexpr PriceAlertsStyle kPriceAlerts{};

// Unscaled: the alert list button's touch area beyond it, and how far a hidden banner tucks under the bar.
constexpr kit::Insets kPriceAlertsListTouch{10, 20, 10, 16};
constexpr double kPriceAlertsBannerTuck = 2;

} // namespace

BVPriceAlertsViewController::BVPriceAlertsViewController(QObject* parent) : BVBaseViewController(parent) {}
BVPriceAlertsViewController::~BVPriceAlertsViewController() = default;

// Must run before the view loads: bindViewModel connects to the view model it finds then, and the
// tabs get their services while being built. The copy is kept first because the argument is moved
// from afterwards.
void BVPriceAlertsViewController::setServices(BVAlertServices services) {
    m_services = services;
    setViewModel(std::make_shared<BVPriceAlertsViewModel>(std::move(services)));
}

void BVPriceAlertsViewController::viewDidLoad() {
    BVBaseViewController::viewDidLoad();
    setTitle(sys::localized(QStringLiteral("价格提醒")));
    // The tabs must exist before binding, since bindViewModel writes into them through m_priceVC
    // and m_alertVC, which are null until setupUI has run.
    setupUI();
    bindViewModel();
    using Status = sys::NotificationAuthorization::Status;
    // The callbacks hold this copy of the subject instead of the controller, so a late answer
    // touches no member of the page.
    const auto subject = m_permissionChange;
    const auto read = [subject] {
        sys::NotificationAuthorization::currentSettings([subject](Status s) { subject.onNext(s == Status::authorized); });
    };
    // Reads again whenever the app becomes active, because the user may have changed the
    // permission in the system settings meanwhile.
    sys::NotificationCenter::defaultCenter().addObserver(kit::Application::didBecomeActiveNotification,
                                                         [read](const sys::Notification&) { read(); }, objectDisposeBag(this));
    // The first read follows bindViewModel because a publish subject does not replay: a value sent
    // before the view model subscribed would be lost.
    read();
    // Raised after all subviews are added, so that the bar covers a hidden banner, which lies
    // behind it.
    xNavBar()->raise();
}

void BVPriceAlertsViewController::setupUI() {
    const BVAlertServices services = m_services.value_or(BVAlertServices::live());
    m_rightButton = new kit::Button(sys::localized(QStringLiteral("提醒列表")));
    m_rightButton->titleLabel()->setFont(appFont(scaledToWidth(kPriceAlerts.listButtonFontSize)));
    kit::Theme::bind(m_rightButton, QStringLiteral("listTitle"), [button = m_rightButton](int index) {
        button->setTitleColor(GlobalPicker::themeTextSecondary().at(index));
    });
    setHitAreaInsets(m_rightButton, kPriceAlertsListTouch);
    xNavBar()->contentView()->addSubview(m_rightButton);
    m_rightButton->makeConstraints([this](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-scaledToWidth(kPriceAlerts.listButtonTrailing));
        make.centerY().equalTo(xNavBar()->titleLabel()->anchors().centerY());
    });
    m_rightButton->tap().subscribe([this](const rx::Unit&) { openAlertList(); }).disposed(objectDisposeBag(this));

    m_permissionDeniedView = new BVPermissionDeniedView;
    m_permissionDeniedView->delegate = this;
    view()->addSubview(m_permissionDeniedView);
    // The banner needs a position before the segments are pinned to its bottom. This one is
    // provisional: the view model's banner flag starts as false and moves the banner away once
    // bound.
    placeBanner(true);

    m_segmentView = new kit::SegmentedControl({sys::localized(QStringLiteral("价格")), sys::localized(QStringLiteral("盯盘提醒"))});
    kit::themeBackgroundColor(m_segmentView, GlobalPicker::themeFillSubtleInverse());
    m_segmentView->setFont(appFont(scaledToWidth(kPriceAlerts.segmentFontSize)));
    m_segmentView->setFont(appFont(scaledToWidth(kPriceAlerts.segmentFontSize), kit::FontWeight::Medium), true);
    // The control's own look follows the app's theme (or the system's look when the app follows it).
    bindSegmentedControlStyle(m_segmentView);
    // m_showIndex is only the starting choice: it is read while building, and a tap does not write
    // it back.
    m_segmentView->setSelectedSegmentIndex(m_showIndex);
    view()->addSubview(m_segmentView);
    m_segmentView->makeConstraints([this](kit::ConstraintMaker& make) {
        make.top().equalTo(m_permissionDeniedView->anchors().bottom()).offset(scaledToWidth(kPriceAlerts.segmentTop));
        make.leading().equalToSuperview().offset(scaledToWidth(kPriceAlerts.segmentInset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kPriceAlerts.segmentInset));
        make.height().equalTo(scaledToWidth(kPriceAlerts.segmentHeight));
    });

    m_priceVC = new BVSetPriceAlertsViewController(services);
    m_alertVC = new BVWatchPriceAlertsViewController(services);
    // Both tabs are loaded and laid over the same area. Switching only hides one of them, so the
    // hidden tab stays alive and goes on receiving data.
    for (kit::ViewController* tab : std::initializer_list<kit::ViewController*>{m_priceVC, m_alertVC}) {
        addChild(tab, view());
        tab->view()->makeConstraints([this](kit::ConstraintMaker& make) {
            make.top().equalTo(m_segmentView->anchors().bottom()).offset(scaledToWidth(kPriceAlerts.tabTop));
            make.leading().trailing().bottom().equalToSuperview();
        });
    }
    m_priceVC->view()->setHidden(m_showIndex != 0);
    m_alertVC->view()->setHidden(m_showIndex != 1);
    // The first value is skipped because the two lines above have already applied the starting
    // index.
    m_segmentView->selectedIndex().skip(1).subscribe([this](int index) { segmentControlAction(index); }).disposed(objectDisposeBag(this));
}

void BVPriceAlertsViewController::segmentControlAction(int index) {
    m_priceVC->view()->setHidden(index != 0);
    m_alertVC->view()->setHidden(index != 1);
}

void BVPriceAlertsViewController::bindViewModel() {
    auto& vm = viewModel();
    auto& bag = objectDisposeBag(this);
    rx::PublishSubject<rx::Unit> getData;
    // The id is read once, here, so one set later does not reach the view model.
    const auto out = vm.transform({m_permissionChange.asObservable(), rx::just(futureId()), getData.asObservable(),
                                   m_openPermission.asObservable()});
    // May fire before the outputs are driven, because transform keeps its streams running and they
    // replay their latest value to a late subscriber.
    getData.onNext({});
    out.defaultModel
        .drive([this](const BVTradeDetailsDefaultModel& m) {
            m_priceVC->defaultModel.accept(m);
            m_alertVC->defaultModel.accept(m);
        })
        .disposed(bag);
    out.priceModel
        .drive([this](const BVTradeDetailsPanelDataModel& m) {
            m_priceVC->priceModel.accept(m);
            m_alertVC->priceModel.accept(m);
        })
        .disposed(bag);
    out.socketModel
        .drive([this](const BVMarketSocketModel& m) {
            m_priceVC->socketModel.accept(m);
            m_alertVC->socketModel.accept(m);
        })
        .disposed(bag);
    out.emailPermissions.drive(m_priceVC->emailPermissions).disposed(bag);
    out.pushPermissions.drive(m_priceVC->pushPermissions).disposed(bag);
    out.alertEmailPermissions.drive(m_alertVC->emailPermissions).disposed(bag);
    out.alertPushPermissions.drive(m_alertVC->pushPermissions).disposed(bag);
    out.alertModel.drive([this](const BVWatchAlertsModel& m) { m_alertVC->alertModel.accept(m); }).disposed(bag);
    out.openSystemSetting.drive([](const rx::Unit&) { BVAlertTabSupport::openSystemSettings(); }).disposed(bag);
    // Closing the banner by hand moves the view without changing this stream. If the flag is true,
    // the user closes the banner and a reload gives true again, the repeat is dropped and the
    // banner stays away until the flag has been false in between.
    out.permissionsIsShow.asObservable().distinctUntilChanged().subscribe([this](bool shown) { placeBanner(shown); }).disposed(bag);
    BVAlertTabSupport::bindScreenLoading(this, vm);
}

void BVPriceAlertsViewController::placeBanner(bool shown) {
    m_bannerShown = shown;
    const double bar = navigationBarTotalHeight();
    // The constraints are remade, not added to, because the shown state pins the top edge and the
    // hidden one the bottom edge; both together would conflict. With a bar of 88 and a scale of 1,
    // a shown banner starts at 98, while a hidden one ends at 86 and the segments start at 98.
    m_permissionDeniedView->remakeConstraints([this, shown, bar](kit::ConstraintMaker& make) {
        if (shown) make.top().equalToSuperview().offset(bar + scaledToWidth(kPriceAlerts.bannerTop));
        else make.bottom().equalTo(view()->anchors().top()).offset(bar - kPriceAlertsBannerTuck);
        make.leading().equalToSuperview().offset(scaledToWidth(kPriceAlerts.bannerInset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kPriceAlerts.bannerInset));
    });
    view()->layoutIfNeeded();
}

void BVPriceAlertsViewController::permissionDeniedViewDidClose() { placeBanner(false); }

// The view model decides from the push and permission flags what the tap does; the banner moves
// only when those flags change.
void BVPriceAlertsViewController::permissionDeniedViewDidEnable() { m_openPermission.onNext({}); }

void BVPriceAlertsViewController::openAlertList() {
    auto* list = new BVAlertsListViewController(m_services.value_or(BVAlertServices::live()));
    list->futuresId = futureId();
    presentPanModal(this, list);
}

#include "moc_BVPriceAlertsViewController.cpp"
