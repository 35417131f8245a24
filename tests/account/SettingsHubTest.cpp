// The general settings screen in a window: its rows signed in and out, the red dots and the record
// they feed, the value texts, the cache row and the logout through the prompt.
#include "account/settings/BVAccountSetCell.h"
#include "account/settings/BVAccountSetViewController.h"
#include "account/settings/BVAccountSetViewModel.h"
#include "account/settings/BVCacheFolder.h"
#include "account/settings/BVLogoutPromptViewController.h"
#include "base/progress/BVProgressHUD.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/keys/BVUserDefaultsKey.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/settings/BVHubRedDotManager.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/list/TableView.h"
#include "kit/theme/Theme.h"
#include "network/BVAPI.h"
#include "network/BVAPISession.h"
#include "rx/Rx.h"
#include "shared/keys/BVSharedUserDefaultsKeys.h"
#include "socket/endpoints/BVSocketEndpoints.h"
#include "support/FakeRequests.h"
#include "support/TestSupport.h"
#include "support/WindowTest.h"
#include "support/Taps.h"
#include "sys/BVServiceLog.h"
#include "sys/DataFolder.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"
#include "network/keys/BVNetworkNotificationNames.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

const char* const kSettingsRoutes[] = {"bv://user/login", "bv://account/security/settings", "bv://account/market/settings",
                                       "bv://account/trading/setup", "bv://account/notification/setting", "bv://account/initial",
                                       "bv://account/theme"};

class SettingsHubTest : public bvtest::WindowTest {
protected:
    struct Opened {
        QString route;
        QObject* context;
    };
    QList<Opened> opened;
    kit::NavigationController* nav = nullptr;
    BVAccountSetViewController* screen = nullptr;
    std::shared_ptr<bvtest::FakeRequests> requests = std::make_shared<bvtest::FakeRequests>();
    int signOuts = 0;
    rx::DisposeBag bag;

    void SetUp() override {
        window->makeKeyAndVisible();
        appNavigator().reset();
        for (const char* route : kSettingsRoutes)
            appNavigator().handle(QString::fromLatin1(route), [this](const QUrl& url, const QVariantMap&, QObject* context) {
                opened.append({url.toString(), context});
                return true;
            });
        sys::NotificationCenter::defaultCenter().addObserver(BVNotificationName::signOut, [this](const sys::Notification&) { ++signOuts; }, bag);
        BVServiceLog::clear();
    }
    void TearDown() override {
        BVProgressHUD::hide();
        appNavigator().reset();
        WindowTest::TearDown();
    }
    static void signIn() { BVUserDefaults::set(QStringLiteral("token-1"), BVUserDefaultsKey::token); }
    void open() {
        nav = new kit::NavigationController(new kit::ViewController);
        window->setRootViewController(nav);
        screen = new BVAccountSetViewController;
        screen->setViewModel(std::make_shared<BVAccountSetViewModel>(requests));
        nav->pushViewController(screen, false);
        run();
    }
    BVAccountSetCell* row(int section, int r) { return dynamic_cast<BVAccountSetCell*>(screen->tableView()->cellForRow({section, r})); }
    void tapView(kit::View* v) { bvtest::tapOn(window.get(), v); run(); }
    void tapRow(int section, int r) {
        BVAccountSetCell* cell = row(section, r);
        ASSERT_TRUE(cell);
        tapView(cell);
    }
    QList<bool> dots() {
        QList<bool> shown;
        for (int r = 0; r < 6; ++r) shown.append(!row(0, r)->redView()->isHidden());
        return shown;
    }
    static QString text(const char* source) { return sys::localized(QString::fromUtf8(source)); }
};

} // namespace

TEST_F(SettingsHubTest, SignedOutTheFourMarkedRowsShowDotsAndSignInGuardsThree) {
    open();
    EXPECT_EQ(screen->title(), text("通用设置"));
    const char* titles[] = {"安全设置", "行情设置", "交易设置", "通知设置", "启动APP默认页面", "主题模式"};
    for (int r = 0; r < 6; ++r) EXPECT_EQ(row(0, r)->titleLabel()->text(), text(titles[r])) << r;
    EXPECT_EQ(row(1, 0)->titleLabel()->text(), text("清理缓存"));
    EXPECT_EQ(dots(), (QList<bool>{true, true, true, false, false, true}));
    EXPECT_NE(screen->tableView()->tableFooterView(), screen->footView()) << "no logout while signed out";

    // Security, trade and notifications ask for sign-in from the screen itself; no dot goes.
    for (int r : {0, 2, 3}) tapRow(0, r);
    ASSERT_EQ(opened.size(), 3);
    for (const Opened& o : opened) {
        EXPECT_EQ(o.route, "bv://user/login");
        EXPECT_EQ(o.context, screen);
    }
    EXPECT_EQ(BVHubRedDotManager::shared().redDotState().value(), BVHubRedDotState{});

    // Market settings open for anyone, with the stack as context, and lose their dot for good.
    tapRow(0, 1);
    ASSERT_EQ(opened.size(), 4);
    EXPECT_EQ(opened[3].route, "bv://account/market/settings");
    EXPECT_EQ(opened[3].context, nav);
    EXPECT_EQ(dots(), (QList<bool>{true, false, true, false, false, true}));
    EXPECT_TRUE(BVUserDefaults::boolValue(BVUserDefaultsKey::redDotMarket));
    BVHubRedDotManager::shared().reload();
    EXPECT_TRUE(BVHubRedDotManager::shared().redDotState().value().market) << "read back from the store";
}

TEST_F(SettingsHubTest, SignedInEveryRowOpensItsRouteAndTheRecordFillsUp) {
    signIn();
    open();
    EXPECT_EQ(screen->tableView()->tableFooterView(), screen->footView());
    const char* routes[] = {"bv://account/security/settings", "bv://account/market/settings", "bv://account/trading/setup",
                            "bv://account/notification/setting", "bv://account/initial", "bv://account/theme"};
    for (int r = 0; r < 6; ++r) {
        tapRow(0, r);
        ASSERT_EQ(opened.size(), r + 1);
        EXPECT_EQ(opened.last().route, routes[r]);
        EXPECT_EQ(opened.last().context, nav);
        EXPECT_EQ(BVHubRedDotManager::shared().redDotState().value().allSeen(), r >= 5) << r;
    }
    EXPECT_EQ(dots(), (QList<bool>{false, false, false, false, false, false}));
    for (auto key : {BVUserDefaultsKey::redDotSecurity, BVUserDefaultsKey::redDotTrade, BVUserDefaultsKey::redDotTheme})
        EXPECT_TRUE(BVUserDefaults::boolValue(key));
}

// Signing in or out elsewhere while the screen is open brings the logout button and takes it away,
// and the rows are drawn again for the new state.
TEST_F(SettingsHubTest, ASignInOrSignOutWhileOpenAddsOrRemovesTheLogoutButton) {
    open();
    ASSERT_NE(screen->tableView()->tableFooterView(), screen->footView());
    signIn();
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::loginSuccess);
    run();
    EXPECT_EQ(screen->tableView()->tableFooterView(), screen->footView());
    EXPECT_FALSE(screen->footView()->logoutButton()->isHidden());
    EXPECT_EQ(screen->footView()->logoutButton()->titleLabel()->text(), text("退出登录"));

    BVUserDefaults::set(QString(), BVUserDefaultsKey::token);
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::signOut);
    run();
    EXPECT_NE(screen->tableView()->tableFooterView(), screen->footView());
    tapRow(0, 2);
    ASSERT_FALSE(opened.isEmpty());
    EXPECT_EQ(opened.last().route, "bv://user/login") << "signed out again, trade settings ask for sign-in";
}

TEST_F(SettingsHubTest, ValueTextsFollowTheLaunchTabAndThemeAndStayEmptyOutOfRange) {
    struct Case {
        qint64 tab;
        int theme;
        std::optional<QString> tabText, themeText;
    };
    const Case cases[] = {
        {0, 0, text("首页"), text("深色模式")},
        {2, 1, text("仓位"), text("浅色模式")},
        {7, 0, std::nullopt, text("深色模式")},
        {-1, 1, std::nullopt, text("浅色模式")},
    };
    for (const Case& c : cases) {
        BVUserDefaults::set(c.tab, BVUserDefaultsKey::tabBarIndex);
        kit::Theme::setIndex(c.theme);
        open();
        EXPECT_EQ(row(0, 4)->cacheSize(), c.tabText) << c.tab;
        EXPECT_EQ(row(0, 4)->cacheSizeLabel()->isHidden(), !c.tabText) << c.tab;
        EXPECT_EQ(row(0, 5)->cacheSize(), c.themeText) << c.theme;
        EXPECT_TRUE(row(0, 1)->cacheSizeLabel()->isHidden());
    }
    EXPECT_EQ(BVAccountSetViewController::themeText(2), std::nullopt);
    // An open hub follows a theme chosen on the screen above it.
    kit::Theme::setIndex(1);
    open();
    kit::Theme::setIndex(0);
    EXPECT_EQ(row(0, 5)->cacheSize(), text("深色模式"));
}

// One card of six rows and one of the cache row: rounded ends, no hairline under the last.
TEST_F(SettingsHubTest, RowsReadAsTwoRoundedCards) {
    open();
    EXPECT_EQ(row(0, 0)->bgView()->maskedCorners(), unsigned(kit::TopCorners));
    EXPECT_EQ(row(0, 0)->bgView()->cornerRadius(), 14);
    EXPECT_EQ(row(0, 3)->bgView()->cornerRadius(), 0);
    EXPECT_EQ(row(0, 5)->bgView()->maskedCorners(), unsigned(kit::BottomCorners));
    EXPECT_EQ(row(1, 0)->bgView()->maskedCorners(), unsigned(kit::AllCorners));
    for (int r = 0; r < 5; ++r) EXPECT_FALSE(row(0, r)->lineView()->isHidden()) << r;
    EXPECT_TRUE(row(0, 5)->lineView()->isHidden());
    EXPECT_TRUE(row(1, 0)->lineView()->isHidden());
}

TEST(SettingsCacheText, MegabytesWithTwoDigitsInTheLocale) {
    const qint64 bytes = qint64(12.34 * 1024 * 1024) + 1;
    {
        bvtest::LocaleScope english("en_US");
        EXPECT_EQ(BVCacheFolder::sizeText(bytes), "12.34MB");
        EXPECT_EQ(BVCacheFolder::sizeText(0), "0.00MB");
        EXPECT_EQ(BVCacheFolder::sizeText(qint64(1234.5 * 1024 * 1024)), "1,234.50MB");
    }
    bvtest::LocaleScope german("de_DE");
    EXPECT_EQ(BVCacheFolder::sizeText(bytes), "12,34MB");
}

// Clearing empties the caches folder and nothing else: a link inside goes, what it points to
// stays, and settings beside the folder are untouched. A missing folder reads as empty.
TEST_F(SettingsHubTest, TheCacheRowMeasuresAndEmptiesOnlyTheCachesFolder) {
    const QString caches = sys::DataFolder::cachesPath();
    QDir().mkpath(caches + "/ImageCache/deep");
    const auto write = [](const QString& path, qint64 size) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(size, 'x'));
    };
    write(caches + "/ImageCache/deep/a", 1024 * 1024);
    write(caches + "/ads.bin", 1024 * 1024 / 2);
    QTemporaryDir outside;
    write(outside.filePath("keep"), 5 * 1024 * 1024);
    QFile::link(outside.filePath("keep"), caches + "/link-to-file");
    QFile::link(outside.path(), caches + "/link-to-folder");
    write(sys::DataFolder::filePath("beside"), 10);

    bvtest::LocaleScope english("en_US");
    open();
    EXPECT_EQ(row(1, 0)->cacheSizeLabel()->text(), "1.50MB") << "links are not counted";
    tapRow(1, 0);
    EXPECT_EQ(QDir(caches).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot), QStringList());
    EXPECT_TRUE(QFile::exists(outside.filePath("keep")));
    EXPECT_TRUE(QFile::exists(sys::DataFolder::filePath("beside")));
    EXPECT_EQ(row(1, 0)->cacheSizeLabel()->text(), "0.00MB");
    EXPECT_EQ(BVCacheFolder::sizeInBytes(caches + "/missing"), 0);
}

// The prompt first; cancel sends nothing. Confirmed, both requests go (they may fail: the user is
// signed out on the device all the same).
TEST_F(SettingsHubTest, LogoutAsksThenEndsTheSessionEvenWhenTheRequestsFail) {
    requests->fail(BVCase::unBindFCM);
    requests->fail(BVCase::logout);
    signIn();
    open();
    tapView(screen->footView()->logoutButton());
    BVLogoutPromptViewController* prompt = screen->logoutPrompt();
    ASSERT_TRUE(prompt);
    EXPECT_EQ(prompt->titleLabel()->text(), text("您确定要退出登录吗"));
    EXPECT_EQ(screen->presentedViewController(), prompt);
    tapView(prompt->cancelButton());
    EXPECT_EQ(screen->presentedViewController(), nullptr);
    EXPECT_TRUE(requests->kinds().isEmpty());
    EXPECT_TRUE(isLoggedIn());

    tapView(screen->footView()->logoutButton());
    prompt = dynamic_cast<BVLogoutPromptViewController*>(screen->presentedViewController());
    ASSERT_TRUE(prompt);
    tapView(prompt->continueButton());
    EXPECT_EQ(screen->presentedViewController(), nullptr);
    EXPECT_EQ(requests->kinds(), (QList<BVAPI::Case>{BVCase::unBindFCM, BVCase::logout}));
    EXPECT_FALSE(isLoggedIn());
    EXPECT_EQ(signOuts, 1);
    EXPECT_EQ(BVServiceLog::calls("attribution"), (QList<BVServiceLog::Call>{{"attribution", "trackEvent", {QStringLiteral("k3ro7e")}}}));
    EXPECT_NE(screen->tableView()->tableFooterView(), screen->footView()) << "the footer follows the sign-out";
}
