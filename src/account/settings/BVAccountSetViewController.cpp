#include "account/settings/BVAccountSetViewController.h"

#include "account/settings/BVAccountSetCell.h"
#include "account/settings/BVAccountSetViewModel.h"
#include "account/settings/BVCacheFolder.h"
#include "account/settings/BVLogoutPromptViewController.h"
#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/progress/BVProgressHUD.h"
#include "base/display/ScreenMetrics.h"
#include "base/sheet/BVPanModal.h"
#include "account/palette/AccountPalette.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/routing/BVURLNavigator.h"
#include "kit/Geometry.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/list/TableView.h"
#include "kit/theme/Theme.h"
#include "kit/controller/Window.h"
#include "network/BVAPISession.h"
#include "rx/Rx.h"
#include "shared/keys/BVSharedUserDefaultsKeys.h"
#include "socket/BVSignOut.h"
#include "sys/DataFolder.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"
#include "foundation/palette/SurfaceColors.h"
#include "network/keys/BVNetworkNotificationNames.h"

#include <QDebug>

namespace {

// Design lengths of the settings list, scaled to the screen width where used.
struct SettingsListStyle {
    double rowHeight = 48;
    double tableHeader = 12;
    double sectionFooter = 12;
    double footerHeight = 110;
    double buttonHeight = Design::buttonHeight;
    double buttonSide = 16;
    double buttonFont = Design::bodyFont;
};
constexpr SettingsListStyle kList;
constexpr double kAccountSetCardRadius = 14;
constexpr double kButtonRadius = 12;
constexpr int kPreferencesSection = 0;

const char* const kLaunchTabTitles[] = {"首页", "交易", "仓位"};
const char* const kThemeTitles[] = {"深色模式", "浅色模式"};
const QString kLoginRoute = QStringLiteral("bv://user/login");

} // namespace

BVAccountSetFootView::BVAccountSetFootView() : m_logoutButton(new kit::Button(sys::localized(QStringLiteral("退出登录")))) {
    m_logoutButton->setCornerRadius(kButtonRadius);
    m_logoutButton->setClipsToBounds(true);
    kit::themeBackgroundColor(m_logoutButton, GlobalPicker::themeBackgroundElevated());
    m_logoutButton->setTitleColor(GlobalPicker::logoutRed());
    addSubview(m_logoutButton);
    setFrame(QRectF(0, 0, screenWidth(), scaledToWidth(kList.footerHeight)));
}

void BVAccountSetFootView::layoutSubviews() {
    kit::View::layoutSubviews();
    m_logoutButton->titleLabel()->setFont(appFont(scaledToWidth(kList.buttonFont), kit::FontWeight::Medium));
    const QRectF b = bounds();
    m_logoutButton->setFrame(QRectF(scaledToWidth(kList.buttonSide), b.height() - scaledToWidth(kList.buttonHeight), b.width() - 2 * scaledToWidth(kList.buttonSide),
                                    scaledToWidth(kList.buttonHeight)));
}

const std::vector<std::vector<BVAccountSetEntry>>& BVAccountSetViewController::entries() {
    using E = BVHubRedDotEntry;
    static const std::vector<std::vector<BVAccountSetEntry>> table{
        {
            {"安全设置", E::security, true, "bv://account/security/settings"},
            {"行情设置", E::market, false, "bv://account/market/settings"},
            {"交易设置", E::trade, true, "bv://account/trading/setup"},
            {"通知设置", std::nullopt, true, "bv://account/notification/setting"},
            {"启动APP默认页面", std::nullopt, false, "bv://account/initial"},
            {"主题模式", E::theme, false, "bv://account/theme"},
        },
        {
            {"清理缓存", std::nullopt, false, ""},
        },
    };
    return table;
}

std::optional<QString> BVAccountSetViewController::launchTabText(qint64 index) {
    if (index < 0 || index >= qint64(std::size(kLaunchTabTitles))) return std::nullopt;
    return sys::localized(QString::fromUtf8(kLaunchTabTitles[index]));
}

std::optional<QString> BVAccountSetViewController::themeText(int index) {
    if (index < 0 || index >= int(std::size(kThemeTitles))) return std::nullopt;
    return sys::localized(QString::fromUtf8(kThemeTitles[index]));
}

BVAccountSetViewController::BVAccountSetViewController(QObject* parent) : BVBaseViewController(parent) {
    for (const auto& section : entries()) {
        QStringList titles;
        for (const BVAccountSetEntry& entry : section) titles.append(sys::localized(QString::fromUtf8(entry.title)));
        m_data.append(titles);
    }
}

BVAccountSetViewController::~BVAccountSetViewController() {
    if (m_tableView) {
        m_tableView->setDataSource(nullptr);
        m_tableView->setTableDelegate(nullptr);
    }
}

kit::TableView* BVAccountSetViewController::tableView() const { return m_tableView; }

BVLogoutPromptViewController* BVAccountSetViewController::logoutPrompt() const { return m_prompt; }

BVAccountSetFootView* BVAccountSetViewController::footView() {
    if (!m_footView) {
        m_footView = new BVAccountSetFootView;
        QPointer<BVAccountSetViewController> weak(this);
        m_bag.insert(m_footView->logoutButton()->tap().subscribe([weak](const rx::Unit&) {
            if (weak) weak->logoutButtonAction();
        }));
    }
    return m_footView;
}

const QString& BVAccountSetViewController::cacheSize() {
    if (!m_cacheSize) m_cacheSize = BVCacheFolder::sizeText(BVCacheFolder::sizeInBytes(sys::DataFolder::cachesPath()));
    return *m_cacheSize;
}

void BVAccountSetViewController::viewDidLoad() {
    BVBaseViewController::viewDidLoad();
    setTitle(sys::localized(QStringLiteral("通用设置")));
    m_tableView = makeAccountSetTable(this, this);
    auto* header = new kit::View;
    header->setFrame(QRectF(0, 0, screenWidth(), scaledToWidth(kList.tableHeader)));
    m_tableView->setTableHeaderView(header);
    view()->addSubview(m_tableView);
    m_tableView->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(navigationBarTotalHeight());
        make.leading().trailing().bottom().equalToSuperview();
    });
    bindViewModel();

    QPointer<BVAccountSetViewController> weak(this);
    auto& center = sys::NotificationCenter::defaultCenter();
    for (const QString& name : {BVNotificationName::loginSuccess, BVNotificationName::signOut})
        center.addObserver(name, [weak](const sys::Notification&) {
            if (!weak) return;
            weak->reloadSettings();
            weak->updateFooter();
        }, m_bag);
    // The theme row names the look in use: a change made below this screen shows on return.
    center.addObserver(kit::Theme::updateNotification, [weak](const sys::Notification&) {
        if (weak) weak->reloadSettings();
    }, m_bag);
    updateFooter();
    if (kit::Window* window = kit::Window::keyWindow())
        connect(window, &kit::Window::orientationChanged, this, [weak](kit::Orientation) {
            if (weak && weak->m_tableView) weak->m_tableView->reloadData();
        });
}

void BVAccountSetViewController::bindViewModel() {
    const auto output = viewModel().transform({m_logoutTrigger.asObservable()});
    QPointer<BVAccountSetViewController> weak(this);
    m_bag.insert(output.logoutSuccess.subscribe([weak](const rx::Unit&) {
        if (weak) weak->handleLogoutSuccess();
    }));
    m_bag.insert(BVProgressHUD::loadingBinder(viewModel().signOutLoading().distinctUntilChanged().skip(1)));
}

void BVAccountSetViewController::updateFooter() {
    if (!m_tableView) return;
    if (isLoggedIn()) {
        m_tableView->setTableFooterView(footView());
    } else {
        auto* empty = new kit::View;
        empty->setFrame(QRectF(0, 0, screenWidth(), 0));
        m_tableView->setTableFooterView(empty);
    }
}

void BVAccountSetViewController::reloadSettings() {
    if (m_tableView) m_tableView->reloadData();
}

void BVAccountSetViewController::logoutButtonAction() {
    auto* prompt = new BVLogoutPromptViewController;
    auto trigger = m_logoutTrigger;
    prompt->completion = [trigger] { trigger.accept(rx::Unit{}); };
    m_prompt = prompt;
    presentPanModal(this, prompt);
}

// The device's end of the logout; the screen leaves its stack on the way to Home.
void BVAccountSetViewController::handleLogoutSuccess() { BVSignOut::signOut(); }

int BVAccountSetViewController::numberOfSections(kit::TableView*) { return int(m_data.size()); }

int BVAccountSetViewController::numberOfRows(kit::TableView*, int section) { return int(m_data.value(section).size()); }

kit::TableViewCell* BVAccountSetViewController::cellForRow(kit::TableView* table, kit::IndexPath path) {
    auto* cell = static_cast<BVAccountSetCell*>(table->dequeueReusableCell(BVAccountSetCell::reuseIdentifier, path));
    const BVAccountSetEntry& entry = entries()[size_t(path.section)][size_t(path.row)];
    cell->setTitle(m_data[path.section][path.row]);
    const BVHubRedDotState seen = BVHubRedDotManager::shared().redDotState().value();
    cell->setRedDotHidden(!entry.dot || BVHubRedDotManager::isSeen(seen, *entry.dot));
    if (path.section != kPreferencesSection) {
        cell->setCacheSize(cacheSize());
        cell->setCardCorners(kit::AllCorners, kAccountSetCardRadius);
        cell->setLineHidden(true);
        return cell;
    }
    if (path.row == 4) cell->setCacheSize(launchTabText(BVUserDefaults::integer(BVUserDefaultsKey::tabBarIndex)));
    else if (path.row == 5) cell->setCacheSize(themeText(kit::Theme::index()));
    else cell->setCacheSize(std::nullopt);
    const int rows = numberOfRows(table, path.section);
    if (path.row == 0) cell->setCardCorners(kit::TopCorners, kAccountSetCardRadius);
    else if (path.row == rows - 1) cell->setCardCorners(kit::BottomCorners, kAccountSetCardRadius);
    else cell->setCardCorners(0, 0);
    cell->setLineHidden(path.row == rows - 1);
    return cell;
}

std::optional<double> BVAccountSetViewController::heightForRow(kit::TableView*, kit::IndexPath) { return scaledToWidth(kList.rowHeight); }

std::optional<double> BVAccountSetViewController::heightForFooter(kit::TableView*, int) { return scaledToWidth(kList.sectionFooter); }

kit::View* BVAccountSetViewController::viewForHeader(kit::TableView*, int) { return new kit::View; }

kit::View* BVAccountSetViewController::viewForFooter(kit::TableView*, int) { return new kit::View; }

void BVAccountSetViewController::didSelectRow(kit::TableView*, kit::IndexPath path) {
    if (path.section < 0 || path.section >= int(entries().size()) || path.row < 0 ||
        path.row >= int(entries()[size_t(path.section)].size())) {
        qDebug().noquote() << QStringLiteral("未处理情况");
        return;
    }
    const BVAccountSetEntry& entry = entries()[size_t(path.section)][size_t(path.row)];
    if (path.section != kPreferencesSection) {
        clearCache();
        return;
    }
    if (entry.needsLogin && !isLoggedIn()) {
        appNavigator().open(kLoginRoute, this);
        return;
    }
    if (entry.dot) {
        BVHubRedDotManager::shared().markSeen(*entry.dot);
        reloadSettings();
    }
    appNavigator().open(QString::fromUtf8(entry.route), navigationController());
}

void BVAccountSetViewController::clearCache() {
    const QString folder = sys::DataFolder::cachesPath();
    BVCacheFolder::clear(folder);
    m_cacheSize = BVCacheFolder::sizeText(0);
    reloadSettings();
    BVProgressHUD::show(3, sys::localized(QStringLiteral("您已成功清理缓存")));
}

#include "moc_BVAccountSetViewController.cpp"
