// A funds change's detail in a window against a fake broker: what it asks for, a pull to refresh
// by a drag, a failed pull that ends its spinner and shows the failure, and the failure's retry.
#include "account/endpoints/BVAccountEndpoints.h"
#include "account/funds/BVFundsChangeAmountView.h"
#include "account/funds/BVFundsChangeDefaultView.h"
#include "account/funds/BVFundsChangeDetailViewController.h"
#include "account/funds/BVFundsChangeDetailViewModel.h"
#include "account/funds/BVFundsChangeOrderIdView.h"
#include "account/funds/BVFundsChangeTopView.h"
#include "account/palette/AccountPalette.h"
#include "base/alert/BVErrorView.h"
#include "base/refresh/BVRefreshHeader.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/scroll/ScrollView.h"
#include "kit/text/Label.h"
#include "support/FakeRequests.h"
#include "support/TestSupport.h"
#include "support/WindowTest.h"
#include "sys/JSON.h"

#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// Builds the broker's answer for one change. The amounts travel as text, so a test can pass a
// balance that is no number, and a record made without the third argument has an empty time.
sys::JSON fundsChange(const char* amount, const char* before, const char* updated = "") {
    return sys::JSON(QJsonObject{{"id", "880"}, {"ordersn", "BV1"}, {"amount", amount}, {"before_amount", before}, {"description", "Fee"},
                                 {"updatetime", updated}});
}

class FundsChangeDetailRefresh : public bvtest::WindowTest {
protected:
    bvtest::LocaleScope english{"en_US"};
    // Shared with the view model, so a test can change the answers, hold or fail requests after
    // the screen is bound.
    std::shared_ptr<bvtest::FakeRequests> requests = std::make_shared<bvtest::FakeRequests>();
    BVFundsChangeDetailViewController* screen = new BVFundsChangeDetailViewController;

    void SetUp() override {
        // The answer is set before the window shows the screen, since showing it sends the first
        // request; the test then finds exactly one sent.
        requests->answers.insert_or_assign(BVCase::fundsChangeDetail, fundsChange("-12.5", "1234.5"));
        screen->id = QStringLiteral("880");
        screen->setViewModel(std::make_shared<BVFundsChangeDetailViewModel>(requests));
        window->setRootViewController(new kit::NavigationController(screen));
        window->makeKeyAndVisible();
        run();
    }
    // The drag is given in window coordinates, so the scroll view's bounds are converted first.
    // The callback lets time pass between the steps of the drag.
    void pull() {
        kit::ScrollView* scroll = screen->bgScrollView();
        bvtest::pullDown(window.get(), scroll->convertRect(scroll->bounds(), nullptr), [this](int ms) { run(ms); });
    }
    int sent() const { return requests->count(BVCase::fundsChangeDetail); }
};

} // namespace

TEST_F(FundsChangeDetailRefresh, APullThatFailsEndsItsSpinnerAndItsRetryLoadsAgain) {
    ASSERT_EQ(sent(), 1);
    // The id is set on the screen and reaches the request through the view model.
    EXPECT_EQ(requests->lastBody(BVCase::fundsChangeDetail).value("id").toString(), "880");
    EXPECT_EQ(screen->orderIdView()->valueLabel()->text(), "BV1");
    // The sign stands after the currency and two decimals are shown: "-12.5" becomes "$-12.50".
    EXPECT_EQ(screen->topView()->amountLabel()->text(), "$-12.50");
    EXPECT_EQ(screen->amountView()->valueLabel()->textColor(), GlobalPicker::fundsDecrease());
    EXPECT_EQ(screen->beforeView()->valueLabel()->text(), "$1,234.50");
    EXPECT_EQ(screen->timeView()->valueLabel()->text(), "") << "no time given";

    // A plain pull asks again and shows the newer record.
    requests->hold(BVCase::fundsChangeDetail);
    pull();
    ASSERT_TRUE(screen->refreshHeader()->isRefreshing());
    // The answer was held back so that the running spinner could be seen; releasing it ends the
    // pull. Zero counts as an increase, with a plus sign and the increase colour.
    requests->release(BVCase::fundsChangeDetail, fundsChange("0", ""));
    run();
    EXPECT_FALSE(screen->refreshHeader()->isRefreshing());
    EXPECT_EQ(screen->topView()->amountLabel()->text(), "$+0.00");
    EXPECT_EQ(screen->amountView()->valueLabel()->textColor(), GlobalPicker::fundsIncrease());
    EXPECT_EQ(screen->beforeView()->valueLabel()->text(), "$") << "a balance that is no number";

    // A failed pull ends its spinner and shows the failure; its retry loads again.
    requests->fail(BVCase::fundsChangeDetail);
    pull();
    EXPECT_FALSE(screen->refreshHeader()->isRefreshing());
    ASSERT_FALSE(screen->errorView()->isHidden());
    // The failure is lifted and a good answer put in its place before the tap, so the retry can
    // succeed.
    requests->failures.clear();
    requests->answers.insert_or_assign(BVCase::fundsChangeDetail, fundsChange("7", "1", "1700000000"));
    // Counted after the failed pull, so the one extra request can come only from the tap.
    const int before = sent();
    tap(screen->errorView()->reloadButton());
    EXPECT_EQ(sent(), before + 1);
    EXPECT_TRUE(screen->errorView()->isHidden());
    EXPECT_EQ(screen->topView()->amountLabel()->text(), "$+7.00");
    EXPECT_FALSE(screen->timeView()->valueLabel()->text().isEmpty());
    // 1700000000 seconds fall in mid November 2023, so the year holds in any time zone.
    EXPECT_TRUE(screen->timeView()->valueLabel()->text().contains("2023")) << screen->timeView()->valueLabel()->text().toStdString();
}
