// The withdraw page's amount card in a window: with open positions, the typed amount shows the
// margin level it leaves as an orange value after its caption; without positions or amount the
// caption is empty and the value hidden.
#include "account/withdraw/BVWithdrawFundsViewController.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/GlobalPicker.h"
#include "foundation/records/BVBillInfo.h"
#include "foundation/records/BVUserModel.h"
#include "foundation/records/FundsPanelModel.h"
#include "foundation/stores/BVAccountStore.h"
#include "foundation/stores/BVFundsStore.h"
#include "kit/text/Label.h"
#include "kit/control/TextField.h"
#include "kit/controller/NavigationController.h"
#include "rx/Rx.h"
#include "support/FakeClock.h"
#include "support/FakeRequests.h"
#include "support/FakeToast.h"
#include "support/WindowTest.h"
#include "sys/Localization.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class WithdrawMarginLevelTest : public bvtest::WindowTest {
protected:
    rx::BehaviorSubject<std::optional<BVUserModel>> user{BVUserModel()};
    rx::BehaviorSubject<std::optional<BVBillInfo>> bill{std::nullopt};
    BVWithdrawFundsViewController* page = new BVWithdrawFundsViewController;

    void open(const char* openPositions) {
        BVBillInfo figures;
        figures.amount = QStringLiteral("1000");
        figures.lockAmount = QStringLiteral("200");
        figures.openPositions = QString::fromLatin1(openPositions);
        BVFundsStore::shared().userBillInfo().accept(figures);
        FundsPanelModel panel;
        panel.equity = 1000;
        panel.margin = 200;
        BVFundsStore::shared().fundsPanel().accept(panel);
        BVAccountStore::shared().demoAccount().accept(QStringLiteral("0"));
        BVWithdrawFundsViewModel::Services services{std::make_shared<bvtest::FakeRequests>(), std::make_shared<bvtest::FakeToast>(),
                                                    std::make_shared<bvtest::FakeClock>(), clock, user.asObservable(), [](const BVUserModel&) {},
                                                    bill.asObservable(), [](const BVBillInfo&) {}};
        page->setViewModel(std::make_shared<BVWithdrawFundsViewModel>(services));
        window->makeKeyAndVisible();
        window->setRootViewController(new kit::NavigationController(page));
        run();
    }
    void TearDown() override {
        BVFundsStore::shared().userBillInfo().accept(std::nullopt);
        BVFundsStore::shared().fundsPanel().accept(std::nullopt);
        BVAccountStore::shared().demoAccount().accept(QString());
        bvtest::WindowTest::TearDown();
    }
    void type(const char* text) {
        page->amountField()->setText(QString());
        page->amountField()->becomeFirstResponder();
        QTest::keyClicks(page->amountField()->lineEdit(), text);
        run();
    }
    kit::Label* caption() const { return page->marginCaptionLabel(); }
    kit::Label* value() const { return page->marginValueLabel(); }
};

} // namespace

TEST_F(WithdrawMarginLevelTest, AnAmountWithOpenPositionsShowsTheLevelItLeavesAfterItsCaption) {
    open("1");
    EXPECT_TRUE(caption()->text().isEmpty());
    EXPECT_TRUE(value()->isHidden());
    type("100");
    EXPECT_EQ(caption()->text(), sys::localized(QStringLiteral("出金后保证金水平")));
    ASSERT_TRUE(value()->isVisibleTo(window.get()));
    EXPECT_EQ(value()->text(), QStringLiteral(" ≈ 450.00%"));
    // Its own orange label, right after the caption on the caption's line; the caption is the
    // card's grey text.
    EXPECT_EQ(value()->textColor(), GlobalPicker::highlightOrange());
    EXPECT_NE(caption()->textColor(), GlobalPicker::highlightOrange());
    EXPECT_NEAR(caption()->alpha(), 0.8, 0.01);
    const QRectF c = caption()->convertRect(caption()->bounds(), nullptr);
    const QRectF v = value()->convertRect(value()->bounds(), nullptr);
    EXPECT_NEAR(v.left(), c.right() + scaledToWidth(2), 1);
    EXPECT_NEAR(v.center().y(), c.center().y(), 1);
    // The field sits under the margin line.
    const QRectF field = page->amountField()->convertRect(page->amountField()->bounds(), nullptr);
    EXPECT_GT(field.top(), c.bottom());
    for (int i = 0; i < 3; ++i) QTest::keyClick(page->amountField()->lineEdit(), Qt::Key_Backspace);
    run();
    EXPECT_TRUE(caption()->text().isEmpty());
    EXPECT_TRUE(value()->isHidden());
}

TEST_F(WithdrawMarginLevelTest, WithoutOpenPositionsNoLevelShows) {
    open("0");
    type("100");
    EXPECT_TRUE(caption()->text().isEmpty());
    EXPECT_TRUE(value()->isHidden());
}
