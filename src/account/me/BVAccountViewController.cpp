#include "account/me/BVAccountViewController.h"

#include "account/panels/BVAccountTable.h"
#include "account/me/BVAccountAdvertView.h"
#include "account/me/BVAccountLogOutViewController.h"
#include "account/me/BVAccountNavigationBar.h"
#include "account/me/BVAccountViewModel.h"
#include "account/panels/BVAccountRowCells.h"
#include "account/me/BVSettingsRedDots.h"
#include "account/settings/BVAccountLanguageCell.h"
#include "account/panels/BVAccountFooterView.h"
#include "account/panels/BVAccountRealPayoutsView.h"
#include "account/panels/BVAccountVerificationView.h"
#include "account/panels/BVDemoDealMenuView.h"
#include "account/panels/BVAccountHeaderView.h"
#include "foundation/screens/BVShellScreenNames.h"
#include "shared/panels/BVPositionUserChangeViewModel.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/progress/BVProgressHUD.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/display/ScreenMetrics.h"
#include "base/advert/BVAdvertDisplayManager.h"
#include "base/refresh/BVRefreshHeader.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/stores/BVSessionStore.h"
#include "kit/text/Label.h"
#include "kit/controller/NavigationController.h"
#include "kit/image/ImageView.h"
#include "kit/list/TableView.h"
#include "kit/theme/Theme.h"
#include "network/BVAPISession.h"
#include "rx/Rx.h"
#include "sys/Dispatch.h"
#include "sys/Notification.h"
#include "sys/NotificationCenter.h"
#include "base/model/ActivityIndicator.h"
#include "base/model/BVBaseRefresh.h"
#include "base/model/ErrorTracker.h"
#include "foundation/palette/SurfaceColors.h"

#include <QDebug>
#include <QPointer>

namespace {

// Design lengths of the me page, scaled where they are used.
struct MePageStyle {
    double rowHeight = 48;
    double footerHeight = 60;  // above the tab bar
    double sectionFooterHeight = 12;
    double advertHeaderHeight = 94, advertHeaderHeightTablet = 124;  // the advert above the first section
};
constexpr MePageStyle kMePage{};
// Over this opacity the bar counts as shown.
constexpr double kAlphaLimit = 0.7;

const QString kNormalCell = QStringLiteral("NormalCell");
const QString kCouponCell = QStringLiteral("CouponCell");
const QString kSecurityCell = QStringLiteral("SecurityCell");
const QString kLanguageCell = QStringLiteral("LanguageCell");

} // namespace

BVAccountViewController::BVAccountViewController(QObject* parent) : BVAccountViewController(BVAccountServices::live(), parent) {}

BVAccountViewController::BVAccountViewController(BVAccountServices services, QObject* parent)
    : BaseViewController(parent), m_services(std::move(services)), m_viewModel(std::make_unique<BVAccountViewModel>(m_services)) {}

BVAccountViewController::~BVAccountViewController() {
    detachAccountTable(m_table);
    qInfo().noquote() << QStringLiteral("BVAccountViewController deinit");
}

BVAccountHeaderView* BVAccountViewController::currentHeader() const { return m_header; }
BVAccountFooterView* BVAccountViewController::footView() const { return m_footer; }
BVAccountAdvertView* BVAccountViewController::advertView() const { return m_advert; }

void BVAccountViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    xNavBar()->setHidden(true);
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundPage());

    m_table = makeAccountTable(this, this);
    m_table->setContentInset({0, 0, tabBarTotalHeight(), 0});
    m_table->registerCell<BVAccountTableViewCell>(kNormalCell);
    m_table->registerCell<BVAccountCouponCell>(kCouponCell);
    m_table->registerCell<BVAccountSecurityCell>(kSecurityCell);
    m_table->registerCell<BVAccountLanguageCell>(kLanguageCell);
    view()->addSubview(m_table);

    m_navBar = new BVAccountNavigationBar(m_services.session->userModel().asObservable());
    view()->addSubview(m_navBar);
    applyBarAlpha(0);

    m_refresh = new BVRefreshHeader;
    m_refresh->attach(m_table);
    const auto begin = m_viewModel->baseRefreshInputs.beginHeaderRefresh;
    m_refresh->setRefreshingCallback([begin] { begin.onNext(rx::Unit()); });

    QPointer<BVAccountViewController> weak(this);
    rx::DisposeBag& bag = objectDisposeBag(this);
    settingsRedDotsAllSeen().subscribe([weak](bool seen) {
        if (!weak) return;
        weak->m_allRedDotsSeen = seen;
        weak->m_table->reloadData();
    }).disposed(bag);

    bindViewModel();

    sys::NotificationCenter::defaultCenter().addObserver(kit::Theme::updateNotification, [weak](const sys::Notification&) {
        if (weak) weak->applyBarAlpha(weak->m_barAlpha);
    }, bag);

    m_logOut = new BVAccountLogOutViewController;
    addChild(m_logOut, view());
    m_logOut->view()->setHidden(isLoggedIn());
    m_services.session->userModel().asObservable().subscribe([weak](const std::optional<BVUserModel>& user) {
        if (!weak) return;
        weak->m_table->reloadData();
        weak->m_logOut->view()->setHidden(user.has_value());
        // Coming back from a sub-page refreshes the user's record: the list stays where it was.
        const std::optional<QString> shown = user ? std::optional<QString>(user->id) : std::nullopt;
        if (weak->m_userSeen && shown == weak->m_shownUser) return;
        weak->m_userSeen = true;
        weak->m_shownUser = shown;
        sys::Dispatch::main([weak] {
            if (weak) weak->m_table->setContentOffset({0, -weak->m_table->adjustedContentInset().top});
        });
    }).disposed(bag);
}

void BVAccountViewController::bindViewModel() {
    QPointer<BVAccountViewController> weak(this);
    rx::DisposeBag& bag = objectDisposeBag(this);
    const auto out = m_viewModel->transform({m_getData.asObservable(), m_switchToReal.asObservable(), m_switchToDemo.asObservable(),
                                             m_cancelClosing.asObservable(), m_hideCouponBadge.asObservable(), m_refreshUser.asObservable()});
    out.headerType.subscribe([weak](int kind) {
        if (weak) weak->showHeader(kind);
    }).disposed(bag);
    out.footerType.subscribe([weak](const QString& kind) {
        if (weak) weak->showFooter(kind == QLatin1String("0"));
    }).disposed(bag);
    out.switchDone.subscribe([weak](const rx::Unit&) {
        if (weak) weak->m_table->setContentOffset({0, 0});
    }).disposed(bag);
    out.list.subscribe([weak](const QList<BVAccountSection>& sections) {
        if (!weak) return;
        weak->m_sections = sections;
        weak->m_table->reloadData();
    }).disposed(bag);
    out.adverts.subscribe([weak](const QList<BVAdvertModel>& adverts) {
        if (!weak) return;
        if (weak->m_advert) weak->m_advert->configure(adverts);
        weak->m_adverts = adverts;
        weak->m_table->reloadData();
    }).disposed(bag);
    out.refreshTable.subscribe([weak](const rx::Unit&) {
        if (weak) weak->m_table->reloadData();
    }).disposed(bag);
    out.couponInfo.subscribe([weak](const std::pair<QString, bool>& info) {
        if (!weak) return;
        weak->m_couponInfo = info;
        weak->m_table->reloadData();
    }).disposed(bag);
    BVProgressHUD::loadingBinder(m_viewModel->hudLoading.asObservable()).disposed(bag);
    BVProgressHUD::loadingBinder(m_viewModel->switcher().hudLoading.asObservable()).disposed(bag);
    const auto endRefresh = [weak](const rx::Unit&) {
        if (weak && weak->m_refresh) weak->m_refresh->endRefreshing();
    };
    m_viewModel->baserefreshOutputs.endHeaderRefreshRespond.asObservable().subscribe(endRefresh).disposed(bag);
    m_viewModel->error.asObservable().subscribe([endRefresh](const rx::Error&) { endRefresh(rx::Unit()); }).disposed(bag);
    // Once every output is bound: the adverts of a signed-in user.
    if (isLoggedIn()) m_getData.onNext(rx::Unit());
}

// The table owns its header and footer and deletes one it replaces, so each kind is made anew
// when it comes on; its buttons feed the screen's triggers for as long as it lives.
BVAccountHeaderView* BVAccountViewController::header(int kind) {
    auto* made = new BVAccountHeaderView(kind, m_services.session->userModel().asObservable());
    rx::DisposeBag& bag = objectDisposeBag(made);
    const auto cancel = m_cancelClosing;
    const auto toReal = m_switchToReal;
    made->closeTrigger.asObservable().subscribe([cancel](const rx::Unit&) { cancel.onNext(rx::Unit()); }).disposed(bag);
    made->switchToRealTrigger.asObservable().subscribe([toReal](const rx::Unit&) { toReal.onNext(rx::Unit()); }).disposed(bag);
    QPointer<BVAccountViewController> weak(this);
    QPointer<BVAccountHeaderView> weakHeader(made);
    made->updateHeaderHeight = [weak, weakHeader](double height) {
        if (!weak || !weakHeader || weak->m_table->tableHeaderView() != weakHeader) return;
        QRectF frame = weakHeader->frame();
        frame.setHeight(height);
        weakHeader->setFrame(frame);
        weak->m_table->setTableHeaderView(weakHeader);
    };
    return made;
}

void BVAccountViewController::showHeader(int kind) {
    kind = kind < 1 || kind > 8 ? 1 : kind;
    if (m_header && m_header->kind() == kind) return;
    BVAccountHeaderView* shown = header(kind);
    m_header = shown;
    const double width = view()->bounds().width() > 0 ? view()->bounds().width() : screenWidth();
    shown->setFrame({0, 0, width, shown->heightForWidth(width)});
    m_table->setTableHeaderView(shown);
}

void BVAccountViewController::showFooter(bool shown) {
    if (!shown) {
        m_table->setTableFooterView(nullptr);
        m_footer = nullptr;
        return;
    }
    if (m_footer) return;
    m_footer = new BVAccountFooterView;
    m_footer->setFrame({0, 0, view()->bounds().width() > 0 ? view()->bounds().width() : screenWidth(), scaledToWidth(kMePage.footerHeight) + tabBarTotalHeight()});
    const auto toDemo = m_switchToDemo;
    m_footer->switchToDemoTrigger.asObservable().subscribe([toDemo](const rx::Unit&) { toDemo.onNext(rx::Unit()); }).disposed(objectDisposeBag(m_footer));
    m_table->setTableFooterView(m_footer);
}

void BVAccountViewController::applyBarAlpha(double alpha) {
    m_barAlpha = std::clamp(alpha, 0.0, 1.0);
    QColor background = GlobalPicker::themeBackgroundPage().current();
    background.setAlphaF(m_barAlpha);
    m_navBar->setBackgroundColor(background);
}

void BVAccountViewController::scrollViewDidScroll(kit::ScrollView*) {
    const double total = navigationBarTotalHeight();
    const double alpha = total > 0 ? m_table->contentOffset().y() / total : 0;
    const bool wasShown = m_barAlpha > kAlphaLimit;
    applyBarAlpha(alpha);
    const bool shown = m_barAlpha > kAlphaLimit;
    if (shown != wasShown) {
        m_navBar->headerImageView()->setHidden(!shown);
        m_navBar->nameLabel()->setHidden(!shown);
    }
}

void BVAccountViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (!m_isShowAdPopup) {
        m_isShowAdPopup = true;
        if (!BVRouteScreens::makeAndCall(BVScreenName::mePopupChain, "startPopupChain")) qInfo().noquote() << QStringLiteral("me popup chain: my");
    }
    if (isLoggedIn()) m_refreshUser.onNext(rx::Unit());
}

void BVAccountViewController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    const QRectF b = view()->bounds();
    m_navBar->setFrame({0, 0, b.width(), navigationBarTotalHeight()});
    m_table->setFrame({0, navigationBarTotalHeight(), b.width(), b.height() - navigationBarTotalHeight()});
    if (m_logOut) m_logOut->view()->setFrame(b);
    if (m_footer && m_footer->bounds().width() != b.width()) {
        m_footer->setFrame({0, 0, b.width(), scaledToWidth(kMePage.footerHeight) + tabBarTotalHeight()});
        if (m_table->tableFooterView() == m_footer) m_table->setTableFooterView(m_footer);
    }
    if (BVAccountHeaderView* shown = currentHeader(); shown && shown->bounds().width() != b.width()) {
        shown->setFrame({0, 0, b.width(), shown->heightForWidth(b.width())});
        m_table->setTableHeaderView(shown);
    }
}

void BVAccountViewController::openRoute(const QString& route) {
    if (route.isEmpty()) return;
    appNavigator().open(route, navigationController());
}

void BVAccountViewController::selectRow(int section, int row) { didSelectRow(m_table, {section, row}); }

int BVAccountViewController::numberOfSections(kit::TableView*) { return int(m_sections.size()); }

int BVAccountViewController::numberOfRows(kit::TableView*, int section) {
    return section >= 0 && section < m_sections.size() ? int(m_sections.at(section).size()) : 0;
}

kit::TableViewCell* BVAccountViewController::cellForRow(kit::TableView* table, kit::IndexPath path) {
    if (path.section >= m_sections.size() || path.row >= m_sections.at(path.section).size())
        return table->dequeueReusableCell(kNormalCell, path);
    const BVAccountModel& model = m_sections.at(path.section).at(path.row);
    const kit::ImagePicker icon{model.darkIcon, model.lightIcon};
    const int count = int(m_sections.at(path.section).size());
    switch (model.type) {
    case BVAccountItemType::security: {
        auto* cell = static_cast<BVAccountSecurityCell*>(table->dequeueReusableCell(kSecurityCell, path));
        cell->setIcon(icon);
        cell->setTitle(model.title);
        return cell;
    }
    case BVAccountItemType::coupon: {
        auto* cell = static_cast<BVAccountCouponCell*>(table->dequeueReusableCell(kCouponCell, path));
        cell->setIcon(icon);
        cell->setTitle(model.title);
        cell->configure(m_couponInfo.first.isEmpty() ? QStringLiteral("0") : m_couponInfo.first, m_couponInfo.second);
        return cell;
    }
    default: break;
    }
    if (model.type == BVAccountItemType::language) {
        auto* cell = static_cast<BVAccountLanguageCell*>(table->dequeueReusableCell(kLanguageCell, path));
        cell->configure(model.title, icon);
        return cell;
    }
    auto* cell = static_cast<BVAccountTableViewCell*>(table->dequeueReusableCell(kNormalCell, path));
    cell->setIcon(icon);
    cell->setTitle(model.title);
    cell->shapeForRow(path.row, count);
    cell->setRedDotHidden(model.type != BVAccountItemType::settings || m_allRedDotsSeen);
    return cell;
}

std::optional<double> BVAccountViewController::heightForRow(kit::TableView*, kit::IndexPath) { return scaledToWidth(kMePage.rowHeight); }

std::optional<double> BVAccountViewController::heightForHeader(kit::TableView*, int section) {
    if (section == 0 && m_showAdvert && BVAdvertDisplayManager(QStringLiteral("AccountAdvert")).hasAdvertToShow(m_adverts))
        return scaledToWidth(isIPad() ? kMePage.advertHeaderHeightTablet : kMePage.advertHeaderHeight);
    if (section == 0 && m_showAdvert && m_advert && !m_advert->advertList().isEmpty()) return scaledToWidth(isIPad() ? kMePage.advertHeaderHeightTablet : kMePage.advertHeaderHeight);
    return 0.01;
}

kit::View* BVAccountViewController::viewForHeader(kit::TableView* table, int section) {
    if (section != 0 || !m_showAdvert || heightForHeader(table, 0).value_or(0) < 1) return nullptr;
    if (!m_advert) {
        m_advert = new BVAccountAdvertView;
        m_advert->configure(m_adverts);
        QPointer<BVAccountViewController> weak(this);
        m_advert->closeCallback = [weak] {
            if (!weak) return;
            weak->m_showAdvert = false;
            if (weak->m_advert) weak->m_advert->deleteLater();
            weak->m_advert = nullptr;
            weak->m_table->reloadData();
        };
    }
    return m_advert;
}

std::optional<double> BVAccountViewController::heightForFooter(kit::TableView*, int) { return scaledToWidth(kMePage.sectionFooterHeight); }

void BVAccountViewController::didSelectRow(kit::TableView*, kit::IndexPath path) {
    if (path.section >= m_sections.size() || path.row >= m_sections.at(path.section).size()) return;
    const BVAccountItemType type = m_sections.at(path.section).at(path.row).type;
    if (type == BVAccountItemType::coupon) m_hideCouponBadge.onNext(rx::Unit());
    openRoute(accountRouteFor(type));
}

#include "moc_BVAccountViewController.cpp"
