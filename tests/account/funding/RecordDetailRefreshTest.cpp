// The deposit order's detail in a window, pulled to refresh by a drag: the spinner stops when the
// order's answer is in, also when a live result for the order cut the pulled request off.
#include "account/endpoints/BVAccountEndpoints.h"
#include "account/records/BVDepositRecordDetailViewController.h"
#include "kit/collection/CollectionView.h"
#include "kit/controller/NavigationController.h"
#include "kit/refresh/RefreshHeader.h"
#include "rx/Rx.h"
#include "socket/UserEventRecords.h"
#include "support/FakeRequests.h"
#include "support/TestSupport.h"
#include "support/WindowTest.h"
#include "sys/JSON.h"

#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

class RecordDetailRefreshTest : public bvtest::WindowTest {
protected:
    std::shared_ptr<bvtest::FakeRequests> requests = std::make_shared<bvtest::FakeRequests>();
    rx::PublishSubject<BVMarketSocketAmountModel> events;
    BVDepositRecordDetailViewController* screen = new BVDepositRecordDetailViewController;

    void SetUp() override {
        requests->answers.insert_or_assign(BVCase::depositRecordDetail, order("0"));
        screen->id = QStringLiteral("90001");
        screen->setViewModel(std::make_shared<BVDepositRecordDetailViewModel>(
            BVDepositRecordDetailViewModel::Services{requests, [this] { return events.asObservable(); }}));
        window->setRootViewController(new kit::NavigationController(screen));
        window->makeKeyAndVisible();
        run();
    }
    static sys::JSON order(const char* status) { return sys::JSON(QJsonObject{{"id", "90001"}, {"status", status}, {"coupon_id", "0"}}); }
    kit::RefreshHeader* header() const { return screen->collectionView()->findChild<kit::RefreshHeader*>(); }
    void pull() {
        bvtest::pullDown(window.get(), screen->collectionView()->convertRect(screen->collectionView()->bounds(), nullptr), [this](int ms) { run(ms); });
    }
};

} // namespace

TEST_F(RecordDetailRefreshTest, APullEndsWhenTheOrderIsInAlsoWhenALiveResultTookItsPlace) {
    ASSERT_EQ(screen->list().size(), 8);
    ASSERT_TRUE(header());
    // A plain pull.
    requests->hold(BVCase::depositRecordDetail);
    pull();
    EXPECT_TRUE(header()->isRefreshing());
    requests->release(BVCase::depositRecordDetail, order("0"));
    run(1000);
    EXPECT_FALSE(header()->isRefreshing());

    // A pull whose request a live result for the order replaces: the newer answer ends it.
    requests->hold(BVCase::depositRecordDetail);
    const int before = requests->count(BVCase::depositRecordDetail);
    pull();
    ASSERT_TRUE(header()->isRefreshing());
    BVMarketSocketAmountModel paid;
    paid.id = "90001";
    paid.state = "1";
    events.onNext(paid);
    run();
    EXPECT_EQ(requests->count(BVCase::depositRecordDetail), before + 2);
    requests->release(BVCase::depositRecordDetail, order("1"));
    run(1000);
    EXPECT_EQ(screen->list().first().value.status, "1");
    EXPECT_FALSE(header()->isRefreshing()) << "the spinner stops with the answer that took the pull's place";
}
