// The real/demo switcher's view model: its rows, and a tap that switches the account and loads it.
#include "PositionsFixture.h"
#include "kit/anim/Clock.h"
#include "kit/controller/ViewController.h"
#include "kit/controller/Window.h"
#include "positions/switching/BVPositionUserChangeView.h"
#include "shared/panels/BVPositionSelectCell.h"
#include "sys/JSON.h"
#include "sys/Notification.h"
#include "sys/NotificationCenter.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "shared/panels/BVPositionUserChangeViewModel.h"
#include "foundation/models/account/BVBillInfo.h"
#include "foundation/models/trade/BVPSPositionModel.h"
#include "rx/BehaviorRelay.h"
#include "socket/endpoints/BVSocketEndpoints.h"
#include "sys/Localization.h"
#include "shared/keys/BVSharedNotificationNames.h"
#include <thread>
#include <QCoreApplication>
#include <QThread>
#include "foundation/models/account/FundsPanelModel.h"
#include "support/Taps.h"

namespace {

struct SwitchViewModelTest : bvtest::PositionsFixture {
    rx::PublishSubject<int> taps;
    rx::DisposeBag bag;
    void TearDown() override { bag = rx::DisposeBag(); }
};

TEST_F(SwitchViewModelTest, RowsFollowAccountVerificationAndEquity) {
    bvtest::LocaleScope english{"en_US"};
    QList<BVPositionSelectModel> rows = makeAccountRows("0", false, "1234.5");
    EXPECT_TRUE(rows.at(0).isSelected);
    EXPECT_EQ(rows.at(0).value, "$1,234.50");
    EXPECT_TRUE(rows.at(1).value.isEmpty());
    rows = makeAccountRows("1", false, "");
    EXPECT_TRUE(rows.at(1).isSelected);
    EXPECT_EQ(rows.at(1).value, "$");
    EXPECT_EQ(rows.at(0).tip, sys::localized("开通后可入金交易"));
    EXPECT_TRUE(makeAccountRows("1", true, "1").at(0).tip.isEmpty());
}

// The funds panel is repriced on a background queue; the rows, which the switcher's cells show,
// come on the main thread all the same.
TEST_F(SwitchViewModelTest, AnEquityRepricedOffTheMainThreadReachesTheRowsOnIt) {
    account.demoAccount().accept("0");
    const BVPositionsServices s = services();
    BVPositionUserChangeViewModel viewModel({s.requests, &session, &account, &positions, &funds, s.closeCompleted});
    QList<QString> values;
    QList<bool> onMain;
    viewModel.transform({taps.asObservable()}).list.subscribe([&](const QList<BVPositionSelectModel>& rows) {
        values << rows.at(0).value;
        onMain << (QThread::currentThread() == QCoreApplication::instance()->thread());
    }).disposed(bag);
    flush();
    const qsizetype before = values.size();
    FundsPanelModel panel;
    panel.equity = 250;
    std::thread([&] { funds.fundsPanel().accept(panel); }).join();
    EXPECT_EQ(values.size(), before) << "not on the queue's thread";
    flush();
    ASSERT_EQ(values.size(), before + 1);
    EXPECT_EQ(values.last(), "$250.00");
    EXPECT_FALSE(onMain.contains(false));
}

TEST_F(SwitchViewModelTest, TapOnTheOtherAccountSwitchesAndLoadsItIntoTheStore) {
    account.demoAccount().accept("1");
    const BVPositionsServices s = services();
    BVPositionUserChangeViewModel viewModel({s.requests, &session, &account, &positions, &funds, s.closeCompleted});
    const auto output = viewModel.transform({taps.asObservable()});
    int closes = 0;
    QList<int> switched;
    output.toDoClose.subscribe([&](const rx::Unit&) { ++closes; }).disposed(bag);
    output.switchSuccess.subscribe([&](int index) { switched << index; }).disposed(bag);

    taps.onNext(1);
    EXPECT_EQ(closes, 2) << "the active row closes twice";
    EXPECT_TRUE(requests->sent.isEmpty());

    taps.onNext(0);
    flush();
    EXPECT_EQ(closes, 3);
    EXPECT_EQ(switched, QList<int>{0});
    EXPECT_EQ(account.demoAccount().value(), "0");
    EXPECT_EQ(requests->lastBody(BVCase::updateDemoStatus).value("moni").toString(), "0");
    EXPECT_EQ(requests->lastBody(BVCase::positionList).value("moni").toString(), "0");
    EXPECT_EQ(closeCompletions, 1);

    requests->failures[BVCase::updateDemoStatus] = rx::Error(QStringLiteral("500"));
    taps.onNext(1);
    flush();
    EXPECT_EQ(account.demoAccount().value(), "0") << "a failed switch keeps the account";
    EXPECT_EQ(switched.size(), 1);
}

TEST_F(SwitchViewModelTest, ASwitchSendsOneRequestPerTapAndAFailedLoadLeavesTheNewAccountsPartEmpty) {
    account.demoAccount().accept("0");
    positions.positionList().accept({BVPSPositionModel(sys::JSON(bvtest::positionGroup(
        "1", QJsonArray{bvtest::positionOrder("R1", "101", "1", "1", 10, "0")})))});
    BVBillInfo realBill;
    realBill.amount = "12450.38";
    funds.userBillInfo().accept(realBill);
    const BVPositionsServices s = services();
    BVPositionUserChangeViewModel viewModel({s.requests, &session, &account, &positions, &funds, s.closeCompleted});
    const auto output = viewModel.transform({taps.asObservable()});
    QList<int> switched;
    output.switchSuccess.subscribe([&](int index) { switched << index; }).disposed(bag);

    // A second tap while the server switches is ignored.
    requests->hold(BVCase::updateDemoStatus);
    taps.onNext(1);
    taps.onNext(1);
    flush();
    EXPECT_EQ(requests->count(BVCase::updateDemoStatus), 1);
    EXPECT_EQ(account.demoAccount().value(), "0") << "nothing changes before the server has switched";

    // The server has switched but the positions load fails: the store is on the demo account
    // (as the server is), the real account's positions and balance are gone, the bill that came is
    // the demo one, and the positions stay empty. The switch still ends once the loads have.
    requests->fail(BVCase::positionList);
    requests->answers[BVCase::userBill] = sys::JSON(QJsonObject{{"mamount", "50000.00"}});
    requests->release(BVCase::updateDemoStatus, sys::JSON(QJsonValue()));
    flush();
    EXPECT_EQ(account.demoAccount().value(), "1");
    EXPECT_TRUE(positions.positionList().value().isEmpty()) << "the real account's positions are not shown under the demo one";
    EXPECT_EQ(funds.userBillInfo().value()->mAmount, "50000.00");
    EXPECT_TRUE(funds.userBillInfo().value()->amount.isEmpty()) << "the real account's balance is dropped";
    EXPECT_EQ(switched, QList<int>{1});
    EXPECT_EQ(closeCompletions, 1);
    requests->failures.erase(BVCase::positionList);
    switched.clear();
    closeCompletions = 0;

    // Back to the real account, then to the demo one with every load answering.
    requests->answers[BVCase::userBill] = sys::JSON(QJsonObject{{"amount", "12450.38"}});
    taps.onNext(0);
    flush();
    EXPECT_EQ(account.demoAccount().value(), "0");
    EXPECT_EQ(funds.userBillInfo().value()->amount, "12450.38");
    requests->answers[BVCase::userBill] = sys::JSON(QJsonObject{{"mamount", "50000.00"}});
    switched.clear();
    closeCompletions = 0;
    // Every load answers: the flag comes with the demo account's figures, the real ones dropped.
    taps.onNext(1);
    flush();
    EXPECT_EQ(requests->count(BVCase::updateDemoStatus), 3);
    EXPECT_EQ(account.demoAccount().value(), "1");
    EXPECT_TRUE(positions.positionList().value().isEmpty());
    EXPECT_EQ(funds.userBillInfo().value()->mAmount, "50000.00");
    EXPECT_TRUE(funds.userBillInfo().value()->amount.isEmpty()) << "the real account's balance is dropped";
    EXPECT_EQ(switched, QList<int>{1});
    EXPECT_EQ(closeCompletions, 1);

    // After that switch has ended, a tap switches again.
    taps.onNext(0);
    flush();
    EXPECT_EQ(requests->count(BVCase::updateDemoStatus), 4);
    EXPECT_EQ(account.demoAccount().value(), "0");
}

// Before the user data has come the flag is empty: the demo row shows as chosen, and a tap on
// either row of the open switcher only closes it.
TEST_F(SwitchViewModelTest, WithTheFlagStillEmptyATapOnEitherRowOnlyClosesTheSwitcher) {
    ASSERT_TRUE(account.demoAccount().value().isEmpty());
    kit::Clock::Mock animations{time.scheduler};
    kit::Window window;
    auto* root = new kit::ViewController;
    window.setRootViewController(root);
    window.makeKeyAndVisible();
    auto* panel = new BVPositionUserChangeView(services());
    root->view()->addSubview(panel);
    panel->setFrame(root->view()->bounds());
    QList<bool> states;
    rx::DisposeBag observers;
    sys::NotificationCenter::defaultCenter().addObserver(BVNotificationName::positionUser, [&](const sys::Notification& n) {
        states << n.userInfo.value("state").toBool();
    }, observers);
    for (int row : {0, 1}) {
        SCOPED_TRACE(row);
        states.clear();
        sys::NotificationCenter::defaultCenter().post(BVNotificationName::positionUser, QVariant(), {{"state", true}});
        time.scheduler->advanceBy(std::chrono::milliseconds(1000));
        window.layoutIfNeeded();
        ASSERT_TRUE(panel->isOpen());
        bvtest::tapOn(&window, panel->row(row));
        time.scheduler->advanceBy(std::chrono::milliseconds(1000));
        window.layoutIfNeeded();
        EXPECT_EQ(requests->count(BVCase::updateDemoStatus), 0) << "no switch without a known account";
        EXPECT_TRUE(account.demoAccount().value().isEmpty());
        EXPECT_FALSE(panel->isOpen());
        EXPECT_TRUE(states.contains(false)) << "the tap closes the switcher";
    }
}

} // namespace
