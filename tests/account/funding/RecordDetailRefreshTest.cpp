// The deposit and withdrawal orders' details in a window on fake answers: pulled to refresh by a
// drag, the spinner stops when the order's answer is in, also when a live result for the order cut
// the pulled request off, and only a retry covers the card; the other funds' detail pulled,
// failing, retried, and a retry that takes a running pull's place; the amounts a paid order shows,
// also when the server left them out; the rows' hairlines; the coupon's ticket in either reading
// direction.
#include "account/endpoints/BVAccountEndpoints.h"
#include "account/records/detail/BVDepositRecordDetailCouponCell.h"
#include "account/records/detail/BVDepositRecordDetailViewController.h"
#include "account/records/detail/BVDepositRecordOtherAmountCell.h"
#include "account/records/detail/BVDepositRecordOtherDetailViewController.h"
#include "account/records/detail/BVDepositRecordOtherDetailViewModel.h"
#include "account/records/detail/BVRecordDetailRowCell.h"
#include "account/records/detail/BVWithdrawalRecordDetailViewController.h"
#include "base/alert/BVErrorView.h"
#include "base/progress/BVLoading.h"
#include "base/progress/BVProgressHUD.h"
#include "kit/collection/CollectionView.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/BVLanguageManager.h"
#include "kit/controller/Window.h"
#include "kit/image/ImageView.h"
#include "kit/refresh/RefreshHeader.h"
#include "kit/text/Label.h"
#include "rx/Rx.h"
#include "socket/UserEventRecords.h"
#include "support/FakeRequests.h"
#include "support/TestSupport.h"
#include "support/WindowTest.h"
#include "sys/JSON.h"

#include <QJsonObject>
#include <functional>
#include <gtest/gtest.h>

namespace {

// One detail screen on fake requests and a live stream of `Event`s the test sends.
template <class Screen, class ViewModel, class Event>
class DetailRefreshFixture : public bvtest::WindowTest {
protected:
    DetailRefreshFixture(BVAPI::Case detailCase, const char* id) : detailCase(detailCase), id(QString::fromLatin1(id)) {}

    const BVAPI::Case detailCase;
    const QString id;
    std::shared_ptr<bvtest::FakeRequests> requests = std::make_shared<bvtest::FakeRequests>();
    rx::PublishSubject<Event> events;
    Screen* screen = new Screen;

    void SetUp() override {
        requests->answers.insert_or_assign(detailCase, order("0"));
        screen->id = id;
        screen->setViewModel(std::make_shared<ViewModel>(typename ViewModel::Services{requests, [this] { return events.asObservable(); }}));
        window->setRootViewController(new kit::NavigationController(screen));
        window->makeKeyAndVisible();
        run();
    }
    sys::JSON order(const char* status) const { return sys::JSON(QJsonObject{{"id", id}, {"status", status}, {"coupon_id", "0"}}); }
    // The order `fields` describe loaded again, as a retry of the error view or the first load do.
    void show(QJsonObject fields) {
        fields.insert("id", id);
        requests->answers.insert_or_assign(detailCase, sys::JSON(fields));
        screen->viewModel().reloadTrigger.onNext(rx::Unit());
        run(1000);
    }
    // The value the row at `item` shows.
    QString value(int item) const {
        auto* row = screen->template cell<BVRecordDetailRowCell>(item);
        return row && row->valueLabel() ? row->valueLabel()->text() : QStringLiteral("<none>");
    }
    kit::RefreshHeader* header() const { return screen->collectionView()->template findChild<kit::RefreshHeader*>(); }
    void pull() {
        bvtest::pullDown(window.get(), screen->collectionView()->convertRect(screen->collectionView()->bounds(), nullptr), [this](int ms) { run(ms); });
    }
    // A live result of the order shown.
    void settle(const char* state) {
        Event event;
        event.id = id;
        event.state = QString::fromLatin1(state);
        events.onNext(event);
    }
};

class RecordDetailRefreshTest
    : public DetailRefreshFixture<BVDepositRecordDetailViewController, BVDepositRecordDetailViewModel, BVMarketSocketAmountModel> {
protected:
    RecordDetailRefreshTest() : DetailRefreshFixture(BVCase::depositRecordDetail, "90001") {}
};

class WithdrawalDetailRefreshTest
    : public DetailRefreshFixture<BVWithdrawalRecordDetailViewController, BVWithdrawalRecordDetailViewModel, BVMarketSocketWithdrawModel> {
protected:
    WithdrawalDetailRefreshTest() : DetailRefreshFixture(BVCase::withdrawalRecordDetail, "70010") {}
};
using WithdrawalDetailRowsTest = WithdrawalDetailRefreshTest;

// The other funds' detail (no live events) on fake requests.
class OtherFundsDetailRefreshTest : public bvtest::WindowTest {
protected:
    std::shared_ptr<bvtest::FakeRequests> requests = std::make_shared<bvtest::FakeRequests>();
    BVDepositRecordOtherDetailViewController* screen = new BVDepositRecordOtherDetailViewController;

    void SetUp() override {
        requests->answers.insert_or_assign(BVCase::fundsChangeDetail, bonus("10"));
        screen->id = QStringLiteral("880");
        screen->setViewModel(std::make_shared<BVDepositRecordOtherDetailViewModel>(BVDepositRecordOtherDetailViewModel::Services{requests}));
        window->setRootViewController(new kit::NavigationController(screen));
        window->makeKeyAndVisible();
        run();
    }
    static sys::JSON bonus(const char* amount) {
        return sys::JSON(QJsonObject{{"id", "880"}, {"ordersn", "BV880"}, {"amount", amount}, {"mark_type", "5"}});
    }
    // The amount at the card's head, "<none>" before it shows.
    QString amount() const {
        auto* head = screen->cell<BVDepositRecordOtherAmountCell>(0);
        return head && head->valueLabel() ? head->valueLabel()->text() : QStringLiteral("<none>");
    }
    kit::RefreshHeader* header() const { return screen->collectionView()->findChild<kit::RefreshHeader*>(); }
    void pull() {
        bvtest::pullDown(window.get(), screen->collectionView()->convertRect(screen->collectionView()->bounds(), nullptr), [this](int ms) { run(ms); });
    }
    int sent() const { return requests->count(BVCase::fundsChangeDetail); }
};
using DepositDetailRowsTest = RecordDetailRefreshTest;

} // namespace

TEST_F(RecordDetailRefreshTest, APullEndsWhenTheOrderIsInAlsoWhenALiveResultTookItsPlace) {
    ASSERT_EQ(screen->list().size(), 8);
    ASSERT_TRUE(header());
    // A plain pull.
    requests->hold(detailCase);
    pull();
    EXPECT_TRUE(header()->isRefreshing());
    requests->release(detailCase, order("0"));
    run(1000);
    EXPECT_FALSE(header()->isRefreshing());

    // A pull whose request a live result for the order replaces: the newer answer ends it.
    requests->hold(detailCase);
    const int before = requests->count(detailCase);
    pull();
    ASSERT_TRUE(header()->isRefreshing());
    settle("1");
    run();
    EXPECT_EQ(requests->count(detailCase), before + 2);
    requests->release(detailCase, order("1"));
    run(1000);
    EXPECT_EQ(screen->list().first().value.status, "1");
    EXPECT_FALSE(header()->isRefreshing()) << "the spinner stops with the answer that took the pull's place";
}

// "去支付" on an order paid through a payment page asks for the page under the progress overlay,
// which holds until the answer is in and keeps a second tap off meanwhile; a failed ask lets the
// overlay go and shows no error view.
TEST_F(RecordDetailRefreshTest, PayingAsksForThePageUnderTheProgressOverlay) {
    show({{"status", "0"}, {"tag", "payquick"}, {"coupon_id", "0"}});
    ASSERT_TRUE(screen->payButton()->isVisibleTo(window.get()));
    ASSERT_FALSE(BVProgressHUD::isShowNow());
    requests->hold(BVCase::thirdDepositInfo);
    tap(screen->payButton());
    EXPECT_EQ(requests->count(BVCase::thirdDepositInfo), 1);
    EXPECT_EQ(requests->lastBody(BVCase::thirdDepositInfo).value("orderid").toString(), id);
    EXPECT_TRUE(BVProgressHUD::isShowNow()) << "the overlay holds while the page is asked for";
    tap(screen->payButton());
    EXPECT_EQ(requests->count(BVCase::thirdDepositInfo), 1) << "the overlay keeps a second tap off";
    // No address to open: the record stays.
    requests->release(BVCase::thirdDepositInfo, sys::JSON(QJsonObject{{"type", "web"}, {"data", ""}}));
    run(1000);
    EXPECT_FALSE(BVProgressHUD::isShowNow());

    requests->fail(BVCase::thirdDepositInfo);
    tap(screen->payButton());
    run(1000);
    EXPECT_EQ(requests->count(BVCase::thirdDepositInfo), 2);
    EXPECT_FALSE(BVProgressHUD::isShowNow());
    EXPECT_TRUE(screen->errorView()->isHidden()) << "a failed ask shows no error view";
}

TEST_F(WithdrawalDetailRefreshTest, APullEndsWithTheAnswerThatTookItsPlaceAndAnotherOrdersResultFetchesNothing) {
    ASSERT_EQ(screen->list().size(), 8);
    ASSERT_TRUE(header());
    requests->hold(detailCase);
    pull();
    EXPECT_TRUE(header()->isRefreshing());
    requests->release(detailCase, order("0"));
    run(1000);
    EXPECT_FALSE(header()->isRefreshing());

    // A live result for the order replaces the pulled request; its answer ends the spinner.
    requests->hold(detailCase);
    pull();
    ASSERT_TRUE(header()->isRefreshing());
    settle("1");
    run();
    requests->release(detailCase, order("1"));
    run(1000);
    EXPECT_EQ(screen->list().first().value.status, "1");
    EXPECT_FALSE(header()->isRefreshing()) << "the spinner stops with the answer that took the pull's place";

    // A live result for another order leaves the pull running until its own answer.
    requests->hold(detailCase);
    const int before = requests->count(detailCase);
    pull();
    ASSERT_TRUE(header()->isRefreshing());
    BVMarketSocketWithdrawModel other;
    other.id = "70011";
    other.state = "2";
    events.onNext(other);
    run();
    EXPECT_EQ(requests->count(detailCase), before + 1) << "another order's result fetches nothing";
    EXPECT_TRUE(header()->isRefreshing());
    requests->release(detailCase, order("2"));
    run(1000);
    EXPECT_FALSE(header()->isRefreshing());
}

// A pull that fails ends its spinner and shows the failure, and its retry loads and shows the
// record; a retry that takes the place of a running pull ends the pull's spinner with its answer.
TEST_F(OtherFundsDetailRefreshTest, APullEndsWithItsFailureOrWithTheRetryThatTookItsPlace) {
    ASSERT_EQ(screen->list().size(), 6);
    ASSERT_TRUE(header());
    EXPECT_EQ(amount(), "$10.00");

    requests->fail(BVCase::fundsChangeDetail);
    pull();
    EXPECT_FALSE(header()->isRefreshing()) << "the failure ends the spinner";
    ASSERT_FALSE(screen->errorView()->isHidden());
    EXPECT_EQ(amount(), "$10.00") << "the rows stay";
    requests->failures.clear();
    requests->answers.insert_or_assign(BVCase::fundsChangeDetail, bonus("20"));
    const int before = sent();
    tap(screen->errorView()->reloadButton());
    EXPECT_EQ(sent(), before + 1);
    EXPECT_TRUE(screen->errorView()->isHidden());
    EXPECT_EQ(amount(), "$20.00");

    // A retry while a pull runs abandons the pull's request; the retry's answer ends the spinner.
    // Here the error view and the loading cover keep the retry button from a running pull, so the
    // retry reaches the view model as the button's tap does.
    requests->hold(BVCase::fundsChangeDetail);
    pull();
    ASSERT_TRUE(header()->isRefreshing());
    screen->viewModel().reloadTrigger.onNext(rx::Unit());
    run();
    EXPECT_EQ(sent(), before + 3);
    requests->release(BVCase::fundsChangeDetail, bonus("30"));
    run(1000);
    EXPECT_EQ(amount(), "$30.00");
    EXPECT_FALSE(header()->isRefreshing()) << "the spinner stops with the answer that took the pull's place";
}

// Only a load or a retry covers the card while it runs: a pull and a live result for the order
// fetch it with the rows in sight.
TEST_F(WithdrawalDetailRefreshTest, APullOrALiveResultKeepsTheCardInSightAndARetryCoversIt) {
    const auto covered = [this] { return screen->view()->viewWithTag(BVLoading::coverTag) != nullptr; };
    ASSERT_EQ(screen->list().size(), 8);
    EXPECT_FALSE(covered());
    struct Case {
        const char* ask;
        std::function<void()> start;
    };
    for (const Case& c : {Case{"a pull", [this] { pull(); }}, Case{"a live result", [this] { settle("1"); run(); }}}) {
        SCOPED_TRACE(c.ask);
        requests->hold(detailCase);
        const int before = requests->count(detailCase);
        c.start();
        ASSERT_EQ(requests->count(detailCase), before + 1);
        EXPECT_FALSE(covered());
        requests->release(detailCase, order("1"));
        run(1000);
        EXPECT_EQ(screen->list().first().value.status, "1");
    }
    // A retry after a failed pull covers the card until its answer is in.
    requests->fail(detailCase);
    pull();
    ASSERT_FALSE(screen->errorView()->isHidden());
    requests->failures.clear();
    requests->hold(detailCase);
    tap(screen->errorView()->reloadButton());
    EXPECT_TRUE(covered());
    requests->release(detailCase, order("2"));
    run(1000);
    EXPECT_FALSE(covered());
    EXPECT_EQ(screen->list().first().value.status, "2");
}

// The amount received and the balance after show once paid out: the payout in its currency with
// the order's places (2 when they are no whole number), the balance in cents; an amount the server
// left out leaves its sign alone. Any other state shows "--" in both.
TEST_F(WithdrawalDetailRowsTest, APaidOutOrderShowsWhatArrivedAndTheBalanceAfter) {
    struct Case { const char* status; const char* precision; const char* received; const char* after; const char* receivedText; const char* afterText; };
    for (const Case& c : {Case{"1", "2", "1234.5", "11930.13", "¥1,234.50", "$11,930.13"}, Case{"1", "0", "1234", "", "¥1,234", "$"},
                          Case{"1", "abc", "12", "abc", "¥12.00", "$"}, Case{"1", "", "", "5", "¥", "$5.00"},
                          Case{"2", "2", "12", "5", "--", "--"}, Case{"0", "2", "12", "5", "--", "--"}}) {
        SCOPED_TRACE(std::string(c.status) + " " + c.precision + " " + c.received + " " + c.after);
        show({{"status", c.status}, {"precision", c.precision}, {"rmbprice", c.received}, {"after_amount", c.after}, {"currency_symbol", "¥"}});
        ASSERT_EQ(screen->list().size(), 8);
        EXPECT_EQ(value(5), QString::fromUtf8(c.receivedText));
        EXPECT_EQ(value(6), QString::fromUtf8(c.afterText));
    }
}

TEST_F(DepositDetailRowsTest, ACreditedOrderWithoutItsBalanceShowsTheSignAlone) {
    show({{"status", "1"}, {"price", "100"}, {"count_rate", "1"}, {"currency_symbol", "$"}, {"coupon_id", "0"}, {"after_amount", ""}});
    ASSERT_EQ(screen->list().size(), 8);
    EXPECT_EQ(value(5), "$100.00");
    EXPECT_EQ(value(6), "$");
    show({{"status", "1"}, {"price", "100"}, {"count_rate", "1"}, {"currency_symbol", "$"}, {"coupon_id", "0"}, {"after_amount", "2500"}});
    EXPECT_EQ(value(6), "$2,500.00");
}

// The caption rows draw their hairline as far in as their texts (16); the order number's, the
// failure's and the voucher's rows 14 in. The last row, the coupon, has none.
TEST_F(DepositDetailRowsTest, EachRowsHairlineStandsItsOwnDistanceIn) {
    show({{"status", "2"}, {"remark", "Declined"}, {"cert_img", "http://127.0.0.1:1/voucher.png"}, {"coupon_id", "12"}});
    ASSERT_EQ(screen->list().size(), 10);
    window->layoutIfNeeded();
    struct Case { int item; double inset; };
    for (const Case& c : {Case{1, 14}, Case{2, 16}, Case{3, 16}, Case{6, 16}, Case{7, 14}, Case{8, 14}}) {
        SCOPED_TRACE(c.item);
        auto* row = screen->template cell<BVRecordDetailRowCell>(c.item);
        ASSERT_NE(row, nullptr);
        ASSERT_NE(row->lineView(), nullptr);
        EXPECT_FALSE(row->lineView()->isHidden());
        const QRectF line = row->lineView()->frame();
        EXPECT_NEAR(line.left(), scaledToWidth(c.inset), 0.01);
        EXPECT_NEAR(row->contentView()->bounds().width() - line.right(), scaledToWidth(c.inset), 0.01);
    }
    auto* coupon = screen->cell<BVDepositRecordDetailCouponCell>(9);
    ASSERT_NE(coupon, nullptr);
    EXPECT_FALSE(coupon->bgImageView()->image().isHorizontallyFlipped()) << "the ticket reads left to right in English";
}

// In a right-to-left language the coupon's ticket is mirrored.
TEST_F(DepositDetailRowsTest, TheCouponsTicketIsMirroredInARightToLeftLanguage) {
    BVLanguageManager::shared().setLanguage(QStringLiteral("ar"));
    window->setLanguage(QStringLiteral("ar"));
    show({{"status", "1"}, {"coupon_id", "12"}, {"coupon_name", "Deposit bonus"}, {"discount", "10"}});
    ASSERT_EQ(screen->list().size(), 9);
    auto* coupon = screen->cell<BVDepositRecordDetailCouponCell>(8);
    ASSERT_NE(coupon, nullptr);
    EXPECT_TRUE(coupon->bgImageView()->image().isHorizontallyFlipped());
    BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
}

// Turned on its side, the card takes the new width: every row as wide as the list less the card's
// insets, and back again.
TEST_F(WithdrawalDetailRowsTest, TurningTheDeviceRelaysTheCardToTheNewWidth) {
    show({{"status", "2"}, {"remark", "The receiving bank refused the transfer"}});
    ASSERT_EQ(screen->list().size(), 8);
    for (const kit::Orientation orientation : {kit::Orientation::Landscape, kit::Orientation::Portrait}) {
        window->setOrientation(orientation);
        run(1000);
        window->layoutIfNeeded();
        const double width = screen->collectionView()->bounds().width();
        int shown = 0;
        for (int item = 0; item < 8; ++item) {
            SCOPED_TRACE(item);
            auto* row = screen->cell<BVRecordDetailRowCell>(item);
            if (!row) continue;  // below the fold on its side
            ++shown;
            EXPECT_NEAR(row->frame().width(), width - scaledToWidth(28), 0.5);
            EXPECT_NEAR(row->frame().left(), scaledToWidth(14), 0.5);
        }
        EXPECT_GE(shown, 4);
    }
}
