// The settings screen's logout and the language change against the simulated broker: the device
// signs out and lands on Home also with the broker down, and a change to German sends its batch
// with the new language, writes the stores and stores the user's language; a failing request
// writes nothing.
#include "account/settings/BVAccountSetViewController.h"
#include "account/settings/BVAccountSetViewModel.h"
#include "account/settings/BVChooseLanguageViewModel.h"
#include "foundation/BVLanguageManager.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/models/trade/BVProductModel.h"
#include "foundation/stores/BVAccountStore.h"
#include "foundation/stores/BVInstrumentStore.h"
#include "foundation/stores/BVStoreUpdates.h"
#include "kit/controller/NavigationController.h"
#include "kit/controller/TabBarController.h"
#include "kit/controller/Window.h"
#include "network/BVAPISession.h"
#include "network/BVBaseURLManager.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"
#include "simulator/SimServer.h"
#include "socket/BVSignOut.h"
#include "support/RunningSimulator.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

const char* const kLanguageBatchPaths[] = {
    "app.common/last_version", "app.index/notice_dialog", "app.activity/activity_dialog", "app.index/get_webview_url",
    "app.message/add_fcm_token", "app.index/get_region", "app.future/get_future_type", "app.index/get_qihuo_list",
    "app.coupon/special_coupon", "app.products/get_user_products", "app.trading/chicang", "app.trading/pending_order",
    "app.message/change_lang"};

class SettingsEndToEndTest : public testing::Test {
protected:
    void SetUp() override {
        server = bvtest::startSimulator();
        ASSERT_TRUE(server);
        BVBaseURLManager::shared().setBaseURLs({server->baseUrl().toString()});
        BVUserDefaults::set(server->state().startSession(QStringLiteral("10086")), BVUserDefaultsKey::token);
        ASSERT_TRUE(isLoggedIn());
        BVAccountStore::shared().demoAccount().accept(server->state().userRecord(QStringLiteral("10086")).value(QStringLiteral("moni")).toString());
    }
    void TearDown() override {
        bag = rx::DisposeBag();
        clearLoginSession();
        BVBaseURLManager::shared().setBaseURLs({});
    }
    int sent(const char* path) const { return server->faults().requestCount(QString::fromLatin1(path)); }

    std::unique_ptr<SimServer> server;
    rx::DisposeBag bag;
};

} // namespace

// Signed out on the device and on Home, whether the broker answers or is down.
TEST_F(SettingsEndToEndTest, LogoutSignsOutOnHomeAlsoWithTheBrokerDown) {
    for (bool brokerDown : {false, true}) {
        if (brokerDown) {
            BVUserDefaults::set(server->state().startSession(QStringLiteral("10086")), BVUserDefaultsKey::token);
            server->faults().add(QStringLiteral("*"), SimFault{100, 503});
        }
        kit::Window window;
        window.makeKey();
        auto* tabs = new kit::TabBarController;
        auto* home = new kit::NavigationController(new kit::ViewController);
        auto* me = new kit::NavigationController(new kit::ViewController);
        tabs->setViewControllers({home, me});
        tabs->setSelectedIndex(1);
        window.setRootViewController(tabs);
        auto* screen = new BVAccountSetViewController;
        me->pushViewController(screen, false);
        window.layoutIfNeeded();

        auto model = std::make_shared<BVAccountSetViewModel>(BVRequestService::app());
        rx::PublishRelay<rx::Unit> trigger;
        int done = 0;
        bag.insert(model->transform({trigger.asObservable()}).logoutSuccess.subscribe([&](const rx::Unit&) {
            ++done;
            BVSignOut::signOut();
        }));
        trigger.accept(rx::Unit{});
        ASSERT_TRUE(bvtest::waitUntil([&] { return done == 1; })) << brokerDown;
        EXPECT_FALSE(isLoggedIn()) << brokerDown;
        EXPECT_EQ(tabs->selectedIndex(), 0) << brokerDown;
        EXPECT_EQ(me->viewControllers().size(), 1u) << "the settings screen left its stack";
        bag = rx::DisposeBag();
    }
    EXPECT_GE(sent("app.message/unbind_fcm_token"), 2);
    EXPECT_GE(sent("app.user/logout"), 2);
}

TEST_F(SettingsEndToEndTest, GermanSignedInSendsThirteenRequestsAndStoresTheLanguage) {
    BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
    auto model = std::make_shared<BVChooseLanguageViewModel>();
    rx::PublishRelay<int> select;
    rx::PublishRelay<rx::Unit> done;
    int successes = 0;
    bag.insert(model->transform({select.asObservable(), done.asObservable()}).changeSuccess.subscribe([&](const rx::Unit&) { ++successes; }));
    const auto& table = BVLanguageManager::shared().data();
    int german = 0;
    for (int i = 0; i < table.size(); ++i)
        if (table[i].languageCode == QLatin1String("de")) german = i;
    select.accept(german);
    done.accept(rx::Unit{});
    ASSERT_TRUE(bvtest::waitUntil([&] { return successes == 1; }));
    for (const char* path : kLanguageBatchPaths) EXPECT_EQ(sent(path), 1) << path;
    EXPECT_EQ(server->state().userRecord(QStringLiteral("10086")).value(QStringLiteral("lang")).toString(), "de");
    ASSERT_TRUE(BVInstrumentStore::shared().productCategories());
    EXPECT_GT(BVInstrumentStore::shared().productCategories()->size(), 1);
}

TEST_F(SettingsEndToEndTest, OneFailingRequestWritesNothing) {
    BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
    server->faults().add(QStringLiteral("app.index/get_region"), SimFault{10, 400});
    auto model = std::make_shared<BVChooseLanguageViewModel>();
    rx::PublishRelay<int> select;
    rx::PublishRelay<rx::Unit> done;
    int successes = 0;
    bag.insert(model->transform({select.asObservable(), done.asObservable()}).changeSuccess.subscribe([&](const rx::Unit&) { ++successes; }));
    bool loading = false, settled = false;
    bag.insert(model->batchLoading().subscribe([&](bool on) {
        if (loading && !on) settled = true;
        loading = on;
    }));
    select.accept(3);
    done.accept(rx::Unit{});
    ASSERT_TRUE(bvtest::waitUntil([&] { return settled; }));
    EXPECT_EQ(successes, 0);
    EXPECT_FALSE(BVInstrumentStore::shared().productCategories());
    EXPECT_GE(sent("app.index/get_region"), 1);
}
