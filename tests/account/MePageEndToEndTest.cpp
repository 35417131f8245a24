// The me tab against the simulated broker: a demo user with a request to close the account signs
// in, switches to the real account (one of its loads dropped) and back, resets the demo assets and
// cancels the request to close the account, then takes a new avatar from the album.
#include "account/panels/BVAccDeletionRemindView.h"
#include "account/me/BVAccountViewController.h"
#include "account/panels/BVAccountFooterView.h"
#include "account/panels/BVAccountRealPayoutsView.h"
#include "account/panels/BVAccountVerificationView.h"
#include "account/panels/BVDemoDealMenuView.h"
#include "account/panels/BVAccountHeaderView.h"
#include "account/panels/BVAdjustingAssetsViewController.h"
#include "account/panels/BVAvatarChangeViewController.h"
#include "account/panels/BVPersonalDataViewController.h"
#include "base/alert/BVAlertView.h"
#include "base/alert/BVToastService.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/models/account/BVBillInfo.h"
#include "foundation/models/trade/BVPSPositionModel.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/stores/BVAccountStore.h"
#include "foundation/stores/BVFundsStore.h"
#include "foundation/stores/BVPositionsStore.h"
#include "foundation/stores/BVSessionStore.h"
#include "foundation/stores/BVStoreUpdates.h"
#include "kit/control/Button.h"
#include "kit/list/TableView.h"
#include "kit/controller/NavigationController.h"
#include "kit/controller/Screenshot.h"
#include "kit/controller/Window.h"
#include "network/BVApiManager.h"
#include "network/BVBaseURLManager.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"
#include "simulator/SimFaults.h"
#include "simulator/SimServer.h"
#include "support/FakeToast.h"
#include "support/PacedTime.h"
#include "support/RunningSimulator.h"
#include "support/Taps.h"
#include "support/TestSupport.h"
#include "sys/JSON.h"
#include "sys/Localization.h"

#include <QCoreApplication>
#include <QImage>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

// The page as it stands, for a look: BV_SCREENSHOT_DIR or the test data folder's "shots".
void mePicture(kit::Window& window, const QString& name) {
    window.layoutIfNeeded();
    const QString dir = bvtest::shotsFolder();
    EXPECT_TRUE(kit::saveScreenshot(kit::renderView(&window, 2), dir + QStringLiteral("/me-") + name + QStringLiteral(".png")));
}

TEST(MePageEndToEnd, SwitchBothWaysResetTheDemoCancelClosingAndChangeTheAvatar) {
    bvtest::PacedTime time;
    std::unique_ptr<SimServer> server = bvtest::startSimulator();
    ASSERT_TRUE(server);
    BVBaseURLManager::shared().setBaseURLs({server->baseUrl().toString()});
    BVApiManager::shared().setScheduler(time.clock);
    BVSessionStore& session = BVSessionStore::shared();
    BVAccountStore& account = BVAccountStore::shared();
    BVPositionsStore& positions = BVPositionsStore::shared();
    BVFundsStore& funds = BVFundsStore::shared();

    // Signed in as the seeded demo user whose demo account is low and who asked to close the account.
    const auto token = server->state().login(QStringLiteral("demo.low@brisvale.example"), QString(), QStringLiteral("Demo1234!"));
    ASSERT_TRUE(token);
    const QString userId = server->state().userIdForToken(*token).value_or(QString());
    BVUserDefaults::set(*token, BVUserDefaultsKey::token);
    storeSignedInUser(session, account, funds, BVUserModel(sys::JSON(server->state().userRecord(userId))));

    auto toast = std::make_shared<bvtest::FakeToast>();
    BVAccountServices services = BVAccountServices::live();
    services.toast = toast;
    services.mainScheduler = time.clock;
    kit::Window window;
    window.makeKey();
    auto* page = new BVAccountViewController(services);
    window.setRootViewController(new kit::NavigationController(page));
    window.makeKeyAndVisible();
    window.layoutIfNeeded();
    ASSERT_TRUE(bvtest::waitUntil([&] { return page->currentHeader() && page->currentHeader()->kind() == 7; }));
    time.settle(400);
    mePicture(window, QStringLiteral("demo-closing"));
    // The page asked for fresh user information and its adverts on the way in.
    EXPECT_TRUE(bvtest::waitUntil([&] {
        return server->requestCount(QStringLiteral("app.user/userinfo")) >= 1 && server->requestCount(QStringLiteral("app.activity/banner_activity")) >= 1;
    }));

    // To the real account with the positions load dropped: the server has switched, so the page
    // follows it at once. The demo account's figures are gone, the real bill comes, and the failed
    // positions stay empty: nothing of the demo account shows under the real one's name.
    SimFault drop;
    drop.status = 500;
    drop.remaining = 10;  // whatever the client tries again
    server->faults().add(QStringLiteral("app.trading/chicang"), drop);
    bvtest::tapOn(&window, page->currentHeader()->menuView()->demoButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return toast->texts().contains(sys::localized(QStringLiteral("已切换到真实账户"))); }));
    EXPECT_GE(server->requestCount(QStringLiteral("app.trading/chicang")), 1);
    EXPECT_EQ(page->currentHeader()->kind(), 3);
    EXPECT_EQ(server->state().userRecord(userId).value(QStringLiteral("moni")).toString(), "0");
    EXPECT_EQ(account.demoAccount().value(), "0");
    EXPECT_TRUE(positions.positionList().value().isEmpty());
    server->faults().reset();
    time.settle(400);
    mePicture(window, QStringLiteral("real-closing"));
    ASSERT_TRUE(page->footView());

    // And back to the demo account from the footer.
    // The footer stands under the rows: the user scrolls down to it first.
    bvtest::dragUntilShown(&window, page->tableView(), page->footView()->button(), [&time](int ms) { time.settle(ms); });
    bvtest::tapOn(&window, page->footView()->button());
    ASSERT_TRUE(bvtest::waitUntil([&] { return toast->texts().contains(sys::localized(QStringLiteral("已切换到模拟账户"))); }));
    EXPECT_EQ(page->currentHeader()->kind(), 7);
    EXPECT_EQ(server->state().userRecord(userId).value(QStringLiteral("moni")).toString(), "1");
    ASSERT_TRUE(funds.userBillInfo().value());
    EXPECT_EQ(funds.userBillInfo().value()->mAmount, "12000.00");

    // The demo-asset reset: allowed below 50,000; the server tops the account up and the screen leaves.
    auto* reset = new BVAdjustingAssetsViewController;
    page->navigationController()->pushViewController(reset, false);
    window.layoutIfNeeded();
    ASSERT_TRUE(reset->continueButton()->isEnabled());
    bvtest::tapOn(&window, reset->continueButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return page->navigationController()->topViewController() == page; }));
    time.settle(200);
    EXPECT_EQ(funds.userBillInfo().value()->mAmount, "50000.00");
    EXPECT_EQ(server->requestCount(QStringLiteral("app.member/reset_moni_amount")), 1);

    // "取消删除": the server withdraws the request and the banner goes.
    ASSERT_TRUE(page->currentHeader()->remindView());
    // Once the reset screen has slid away, back up the page to the banner in its header.
    time.settle(600);
    bvtest::dragUntilShown(&window, page->tableView(), page->currentHeader()->remindView()->closeButton(), [&time](int ms) { time.settle(ms); });
    bvtest::tapOn(&window, page->currentHeader()->remindView()->closeButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return page->currentHeader()->kind() == 5; }));
    EXPECT_NE(server->state().userRecord(userId).value(QStringLiteral("status")).toString(), "shutdown");
    time.settle(200);
    EXPECT_TRUE(toast->texts().contains(sys::localized(QStringLiteral("取消成功"))));

    // A new avatar from the album through the avatar sheet: uploaded to the broker, which keeps
    // it for this user and takes it as the profile's avatar.
    const QString oldAvatar = server->state().userRecord(userId).value(QStringLiteral("avatar")).toString();
    auto* data = new BVPersonalDataViewController;
    QImage picked(320, 240, QImage::Format_RGB32);
    picked.fill(Qt::darkCyan);
    data->pickFromAlbum = [&picked](const std::function<void(const QImage&)>& done) { done(picked); };
    page->navigationController()->pushViewController(data, false);
    window.layoutIfNeeded();
    BVAvatarChangeViewController* sheet = data->openAvatarSheet();
    time.settle(600);
    bvtest::tapOn(&window, sheet->phototButton());
    ASSERT_TRUE(bvtest::waitUntil([&] {
        const QString now = server->state().userRecord(userId).value(QStringLiteral("avatar")).toString();
        return now != oldAvatar && server->state().isUploadOf(now, userId);
    })) << "the profile took the uploaded avatar";
    EXPECT_EQ(server->requestCount(QStringLiteral("common/upload")), 1);
    ASSERT_TRUE(bvtest::waitUntil([&] {
        return session.userModel().value() && session.userModel().value()->avatar ==
                                                   server->state().userRecord(userId).value(QStringLiteral("avatar")).toString();
    }));
    mePicture(window, QStringLiteral("personal-data-new-avatar"));

    window.setRootViewController(nullptr);
    BVAlertView::hideAlert();
    BVBaseURLManager::shared().setBaseURLs({});
    BVApiManager::shared().setScheduler(nullptr);
    clearLoginSession();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}


// Back from a sub-page the page refreshes the user's record and stays where the user scrolled it;
// another user's sign-in brings it back to its top.
TEST(MePageEndToEnd, ComingBackFromASubPageKeepsTheScrollPosition) {
    bvtest::PacedTime time;
    std::unique_ptr<SimServer> server = bvtest::startSimulator();
    ASSERT_TRUE(server);
    BVBaseURLManager::shared().setBaseURLs({server->baseUrl().toString()});
    BVApiManager::shared().setScheduler(time.clock);
    BVSessionStore& session = BVSessionStore::shared();
    const auto token = server->state().login(QStringLiteral("demo@brisvale.example"), QString(), QStringLiteral("Demo1234!"));
    ASSERT_TRUE(token);
    const QString userId = server->state().userIdForToken(*token).value_or(QString());
    BVUserDefaults::set(*token, BVUserDefaultsKey::token);
    storeSignedInUser(session, BVAccountStore::shared(), BVFundsStore::shared(), BVUserModel(sys::JSON(server->state().userRecord(userId))));

    BVAccountServices services = BVAccountServices::live();
    services.toast = std::make_shared<bvtest::FakeToast>();
    services.mainScheduler = time.clock;
    kit::Window window;
    auto* page = new BVAccountViewController(services);
    auto* navigation = new kit::NavigationController(page);
    window.setRootViewController(navigation);
    window.makeKeyAndVisible();
    window.layoutIfNeeded();
    ASSERT_TRUE(bvtest::waitUntil([&] { return page->currentHeader() && server->requestCount(QStringLiteral("app.user/userinfo")) >= 1; }));
    time.settle(400);

    // The user scrolls the rows up with the wheel.
    kit::TableView* table = page->tableView();
    const QPointF inside(table->width() / 2, table->height() / 2);
    for (int i = 0; i < 3; ++i) {
        QWheelEvent wheel(inside, table->mapToGlobal(inside), QPoint(0, -120), QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(table, &wheel);
    }
    time.settle(600);
    const double scrolled = table->contentOffset().y();
    ASSERT_GT(scrolled, 40);

    // A sub-page and back: the user's record comes again, the rows stay.
    int records = 0;
    rx::DisposeBag bag;
    session.userModel().asObservable().subscribe([&records](const std::optional<BVUserModel>&) { ++records; }).disposed(bag);
    const int asked = server->requestCount(QStringLiteral("app.user/userinfo"));
    navigation->pushViewController(new kit::ViewController, false);
    window.layoutIfNeeded();
    navigation->popViewController(false);
    window.layoutIfNeeded();
    ASSERT_TRUE(bvtest::waitUntil([&] { return server->requestCount(QStringLiteral("app.user/userinfo")) > asked && records > 1; }));
    time.settle(400);
    EXPECT_DOUBLE_EQ(table->contentOffset().y(), scrolled);

    // Another user signs in: their page starts at its top.
    BVUserModel other(sys::JSON(server->state().userRecord(userId)));
    other.id = QStringLiteral("another");
    storeSignedInUser(session, BVAccountStore::shared(), BVFundsStore::shared(), other);
    time.settle(400);
    EXPECT_DOUBLE_EQ(table->contentOffset().y(), -table->adjustedContentInset().top);

    bag = rx::DisposeBag();
    window.setRootViewController(nullptr);
    BVBaseURLManager::shared().setBaseURLs({});
    BVApiManager::shared().setScheduler(nullptr);
    clearLoginSession();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
