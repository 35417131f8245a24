// The activity centre without a window: its records, the countdown and task texts, and the
// detail, list and voucher view models against a fake request service.
#include "base/model/ActivityIndicator.h"
#include "base/model/BVBaseRefresh.h"
#include "base/model/BVListRefresh.h"
#include "home/endpoints/BVHomeEndpoints.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "support/FakeRequests.h"
#include "support/FakeToast.h"
#include "support/VirtualTime.h"

#include "foundation/formatting/CouponExpiryText.h"
#include "foundation/formatting/Rounding.h"
#include "foundation/stores/BVAccountStore.h"
#include "home/activities/BVActivityDetailItemTableViewCell.h"
#include "home/activities/BVActivityDetailTimeView.h"
#include "kit/anim/Clock.h"
#include "kit/controller/ViewController.h"
#include "kit/controller/Window.h"
#include "kit/text/Label.h"
#include "sys/Localization.h"
#include "home/activities/BVActivityDetailViewModel.h"
#include "home/activities/BVActivityListViewModel.h"
#include "home/vouchers/BVGiftCouponsViewModel.h"
#include "network/BVNetworkError.h"
#include "rx/Rx.h"
#include "rx/TestScheduler.h"
#include "shared/order/BVLostAnswer.h"
#include "sys/JSON.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

sys::JSON activityJSON(const QJsonArray& coupons) {
    return sys::JSON(QJsonObject{{"id", 7}, {"title", "Gold week"}, {"content", "• one"}, {"endtime", "1800000000"}, {"coupon", coupons}});
}

QJsonObject voucherJSON(const char* id, const char* isGet, const char* complete) {
    return QJsonObject{{"id", id}, {"name", "Voucher"}, {"is_get", isGet}, {"rules", QJsonArray{QJsonObject{{"id", "1"}, {"is_complete", complete}}}}};
}

} // namespace

TEST(ActivityRecords, EveryScalarIsTextAndListsNeedArrays) {
    const BVActivityModel empty(sys::JSON(QJsonObject{}));
    EXPECT_TRUE(empty.id.isEmpty());
    EXPECT_TRUE(empty.coupons.isEmpty());
    EXPECT_TRUE(empty.allClaimed());
    const BVActivityModel model(sys::JSON(QJsonObject{{"id", 12}, {"list_page_url", "bv://x"}, {"login_view", 1},
                                                      {"coupon", QJsonArray{QJsonObject{{"is_get", true}, {"rules", QJsonObject{}}}}}}));
    EXPECT_EQ(model.id, "12");
    EXPECT_EQ(model.listPageUrl, "bv://x");
    EXPECT_EQ(model.loginView, "1");
    ASSERT_EQ(model.coupons.size(), 1);
    EXPECT_EQ(model.coupons.at(0).isGet, "true");
    EXPECT_FALSE(model.allClaimed());
    EXPECT_TRUE(model.coupons.at(0).rules.isEmpty());
    EXPECT_FALSE(model.coupons.at(0).allRulesComplete());
    EXPECT_TRUE(BVActivityModel(sys::JSON(QJsonObject{{"coupon", QJsonObject{}}})).coupons.isEmpty());
    EXPECT_EQ(BVActivityPickUpModel(sys::JSON(QJsonObject{{"amount_log_id", 880123}})).amountLogId, "880123");
}

TEST(ActivityCountdown, ValuesByRemainingTime) {
    struct Case {
        double remaining;
        std::optional<QStringList> values;
    };
    const Case cases[] = {
        {86400 + 3600 + 60 + 1.5, QStringList{"01", "01", "01", "01"}},
        {59.9, QStringList{"00", "00", "00", "59"}},
        {100 * 86400.0, QStringList{"100", "00", "00", "00"}},
        {0, std::nullopt},
        {-5, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(activityCountdownValues(c.remaining), c.values) << c.remaining;
}

TEST(ActivityCountdown, StripShowsBandsAndStopsAtTheEnd) {
    BVActivityDetailTimeView strip;
    double now = 1000;
    strip.nowSeconds = [&now] { return now; };
    strip.configure("2000", true);
    EXPECT_EQ(strip.state(), BVActivityDetailTimeView::State::Completed);
    strip.configure("1000", false);
    EXPECT_EQ(strip.state(), BVActivityDetailTimeView::State::Ended);
    strip.configure("abc", false);
    EXPECT_EQ(strip.state(), BVActivityDetailTimeView::State::Ended);
    strip.configure("1061", false);
    EXPECT_EQ(strip.state(), BVActivityDetailTimeView::State::Counting);
    EXPECT_EQ(strip.values(), (QStringList{"00", "00", "01", "01"}));
    EXPECT_FALSE(strip.isTicking());  // not on screen
}

// The strip on screen, on a virtual clock: the countdown ticks once a second, a second configure
// leaves one timer running to the new end, and at zero the digits give way to the ended band and
// the ticking stops; every voucher claimed shows the completed band whether the end lies ahead or
// behind, with nothing ticking.
TEST(ActivityCountdown, TheShownStripTicksEachSecondAndEndsInItsBand) {
    auto clock = rx::TestScheduler::make();
    kit::Clock::Mock mock(clock);
    kit::Window window(kit::DeviceProfile::phone());
    auto* screen = new kit::ViewController;
    window.setRootViewController(screen);
    window.makeKeyAndVisible();
    auto* strip = new BVActivityDetailTimeView;
    screen->view()->addSubview(strip);
    strip->setFrame({0, 0, 375, 34});
    strip->nowSeconds = [clock] { return 1000 + std::chrono::duration<double>(clock->now()).count(); };
    const auto shownDigits = [strip] {
        QStringList shown;
        for (kit::Label* label : strip->findChildren<kit::Label*>())
            if (label->isVisible() && label != strip->overLabel() && label != strip->offLabel()) shown << label->text();
        return shown;
    };
    const auto second = [&] {
        clock->advanceBy(std::chrono::milliseconds(1000));
        strip->layoutIfNeeded();
    };

    strip->configure(QStringLiteral("1003.5"), false);
    strip->layoutIfNeeded();
    EXPECT_EQ(strip->values(), (QStringList{"00", "00", "00", "03"}));
    EXPECT_EQ(shownDigits().size(), 8);
    EXPECT_FALSE(strip->overLabel()->isVisible());
    EXPECT_FALSE(strip->offLabel()->isVisible());
    second();
    EXPECT_EQ(strip->values(), (QStringList{"00", "00", "00", "02"}));

    strip->configure(QStringLiteral("1004"), false);
    EXPECT_EQ(strip->values(), (QStringList{"00", "00", "00", "03"}));
    EXPECT_EQ(clock->pendingCount(), 1) << "one timer";
    second();
    EXPECT_EQ(strip->values(), (QStringList{"00", "00", "00", "02"}));
    second();
    second();
    EXPECT_TRUE(strip->overLabel()->isVisible());
    EXPECT_EQ(strip->overLabel()->text(), sys::localized(QStringLiteral("活动已结束")));
    EXPECT_TRUE(shownDigits().isEmpty());
    EXPECT_FALSE(strip->isTicking());
    EXPECT_EQ(clock->pendingCount(), 0);

    for (const char* end : {"900", "5000"}) {
        SCOPED_TRACE(end);
        strip->configure(QString::fromLatin1(end), true);
        strip->layoutIfNeeded();
        EXPECT_TRUE(strip->offLabel()->isVisible());
        EXPECT_EQ(strip->offLabel()->text(), sys::localized(QStringLiteral("活动已完成")));
        EXPECT_FALSE(strip->overLabel()->isVisible());
        EXPECT_TRUE(shownDigits().isEmpty());
        EXPECT_FALSE(strip->isTicking());
    }
}

TEST(ActivityTaskRow, ValueTextAndProgress) {
    struct Case {
        const char* perform;
        const char* price;
        const char* page;
        const char* text;
        double fraction;
        bool checked;
    };
    const Case cases[] = {
        {"150", "100", "", "150/100", 1.0, true},
        {"99.5", "100", "", "99.5/100", 0.995, false},
        {"1234.5", "5000", "bv://account/deposit", "$ 1,234.5/$ 5,000", 0.2469, false},
        {"12.345", "20", "", "12.34/20", 0.61725, false},
        {"5", "0", "", "5/0", 0, false},
        {"abc", "10", "", "/10", 0, false},
    };
    for (const Case& c : cases) {
        BVActivityRule rule;
        rule.perform = c.perform;
        rule.price = c.price;
        rule.pageUrl = c.page;
        EXPECT_EQ(activityTaskValueText(rule), c.text) << c.perform;
        const BVActivityTaskProgress progress = activityTaskProgress(rule);
        EXPECT_NEAR(progress.fraction, c.fraction, 1e-4) << c.perform;
        EXPECT_EQ(progress.checked, c.checked) << c.perform;
    }
}

TEST(ActivityTaskRow, OnlyTheProductsTagOfAProductTaskTakesTaps) {
    BVActivityDetailItemTableViewCell cell;
    cell.products = {BVActivityProductModel(sys::JSON(QJsonObject{{"id", "101"}})), BVActivityProductModel(sys::JSON(QJsonObject{{"id", "102"}}))};
    BVActivityRule rule;
    rule.id = "3";
    cell.configure(rule, true);
    EXPECT_TRUE(cell.isShop());
    EXPECT_EQ(cell.tagViews().size(), 2);
    rule.tips = "Any lot";
    rule.id = "2";
    cell.configure(rule, false);
    EXPECT_FALSE(cell.isShop());
    EXPECT_EQ(cell.tagViews().size(), 3);
}

TEST(CouponExpiry, TextByTimeLeft) {
    const double now = 1'000'000;
    struct Case {
        QString expiry;
        QString text;
    };
    const Case cases[] = {
        {QString::number(now + 2 * 86400 + 3 * 3600), couponExpiryText(QString::number(now + 2 * 86400 + 10), now)},
        {"abc", "无效时间戳"},
        {"", "无效时间戳"},
        {" 5", "无效时间戳"},
        {"inf", "无效时间戳"},
        {"nan", "无效时间戳"},
    };
    for (const Case& c : cases) EXPECT_EQ(couponExpiryText(c.expiry, now), c.text) << c.expiry.toStdString();
    EXPECT_NE(couponExpiryText(QString::number(now + 3599), now), couponExpiryText(QString::number(now), now));
    EXPECT_EQ(couponExpiryText(QString::number(now), now), couponExpiryText(QString::number(now - 10), now));
    // Far beyond 64-bit seconds it still counts days.
    EXPECT_TRUE(couponExpiryText("1e300", now).contains(QString::number(std::trunc((1e300 - now) / 86400), 'f', 0)));
}


struct ActivityDetailModel : ::testing::Test {
    std::shared_ptr<bvtest::FakeRequests> requests = std::make_shared<bvtest::FakeRequests>();
    BVAccountStore account;
    rx::PublishSubject<rx::Unit> getData;
    rx::PublishSubject<int> claims;
    rx::PublishSubject<bool> demo;
    int switches = 0;
    std::unique_ptr<BVActivityDetailViewModel> vm;
    std::optional<BVActivityDetailViewModel::ActivityDetailOutput> output;
    QList<BVActivityDetailViewModel::Group> groups;
    QStringList funds;
    QList<bool> notices;

    std::shared_ptr<bvtest::FakeToast> toast = std::make_shared<bvtest::FakeToast>();
    std::shared_ptr<rx::TestScheduler> scheduler = rx::TestScheduler::make();
    // The switch to the real account: counted, and done at once unless a test gives its own.
    std::function<rx::Observable<rx::Unit>()> switchToReal = [this] {
        ++switches;
        return rx::just(rx::Unit());
    };

    void make() {
        BVActivityServices services;
        services.requests = requests;
        services.toast = toast;
        services.account = &account;
        services.switchToReal = switchToReal;
        services.mainScheduler = scheduler;
        vm = std::make_unique<BVActivityDetailViewModel>(services);
        output = vm->transform({rx::just(QStringLiteral("7")), getData.asObservable(), claims.asObservable(), demo.asObservable()});
        output->group.subscribe([this](const BVActivityDetailViewModel::Group& g) { groups << g; });
        output->pushFundsDetail.subscribe([this](const QString& id) { funds << id; });
        output->isShowDemo.subscribe([this](bool on) { notices << on; });
    }
};

TEST_F(ActivityDetailModel, AClaimMarksItsVoucherOnceAndOpensItsFundsChange) {
    requests->answers[BVCase::activityDetail] = activityJSON({voucherJSON("a", "0", "1"), voucherJSON("b", "0", "0")});
    requests->answers[BVCase::termsPreview] = sys::JSON(QJsonObject{{"title", "Statement"}});
    requests->hold(BVCase::pickUpActivities);
    make();
    claims.onNext(0);  // before the load: nothing to claim
    getData.onNext(rx::Unit());
    ASSERT_EQ(groups.size(), 1);
    EXPECT_EQ(groups.last().second.clauseModel.title, "Statement");
    EXPECT_EQ(requests->lastBody(BVCase::termsPreview).value("id").toString(), "39");
    claims.onNext(5);  // outside the list
    claims.onNext(0);
    claims.onNext(0);  // while the first runs
    EXPECT_EQ(requests->count(BVCase::pickUpActivities), 1);
    EXPECT_EQ(requests->lastBody(BVCase::pickUpActivities).value("coupon_id").toString(), "a");
    requests->release(BVCase::pickUpActivities, sys::JSON(QJsonObject{{"amount_log_id", "880001"}}));
    ASSERT_EQ(groups.size(), 2);
    EXPECT_EQ(groups.last().first.at(0).isGet, "1");
    EXPECT_EQ(groups.last().first.at(1).isGet, "0");
    EXPECT_EQ(funds, QStringList{"880001"});
    // A later answer without a funds change marks the voucher and opens nothing.
    requests->answers[BVCase::pickUpActivities] = sys::JSON(QJsonObject{});
    claims.onNext(1);
    EXPECT_EQ(groups.last().first.at(1).isGet, "1");
    EXPECT_EQ(funds.size(), 1);
}

TEST_F(ActivityDetailModel, AFailedLoadOrClaimPublishesNothing) {
    requests->fail(BVCase::termsPreview);
    requests->answers[BVCase::activityDetail] = activityJSON({voucherJSON("a", "0", "1")});
    account.demoAccount().accept("1");
    make();
    getData.onNext(rx::Unit());
    EXPECT_TRUE(groups.isEmpty());
    EXPECT_EQ(notices, (QList<bool>{false})) << "no page, no notice";
    requests->failures.clear();
    requests->answers[BVCase::termsPreview] = sys::JSON(QJsonObject{});
    requests->fail(BVCase::pickUpActivities);
    vm->reloadTrigger.onNext(rx::Unit());
    ASSERT_EQ(groups.size(), 1);
    claims.onNext(0);
    EXPECT_EQ(groups.size(), 1);
    EXPECT_TRUE(funds.isEmpty());
}

// A claim whose answer was lost may have been granted: the activity is loaded again under the "not
// confirmed" notice and its vouchers show what the server holds; a refusal reloads nothing.
TEST_F(ActivityDetailModel, AClaimWithALostAnswerReloadsTheVouchersAndSaysItIsNotConfirmed) {
    requests->answers[BVCase::activityDetail] = activityJSON({voucherJSON("a", "0", "1")});
    requests->answers[BVCase::termsPreview] = sys::JSON(QJsonObject{});
    requests->fail(BVCase::pickUpActivities);
    make();
    getData.onNext(rx::Unit());
    claims.onNext(0);
    EXPECT_EQ(requests->count(BVCase::activityDetail), 1);
    EXPECT_TRUE(toast->shown.isEmpty());

    requests->fail(BVCase::pickUpActivities, BVNetworkError::transport(BVNetworkError::connectionLost, "lost"));
    requests->answers[BVCase::activityDetail] = activityJSON({voucherJSON("a", "1", "1")});
    claims.onNext(0);
    EXPECT_EQ(requests->count(BVCase::pickUpActivities), 2);
    EXPECT_EQ(requests->count(BVCase::activityDetail), 2);
    ASSERT_EQ(groups.size(), 2);
    EXPECT_EQ(groups.last().first.at(0).isGet, "1");
    EXPECT_EQ(toast->texts(), QStringList{BVLostAnswer::text()});
    EXPECT_TRUE(toast->held.isEmpty());
    EXPECT_TRUE(funds.isEmpty());
}

// The notice waits for the page: false at first, then the demo flag with each load and each change
// of the flag; a cancel closes it until the flag changes or the page loads again.
TEST_F(ActivityDetailModel, TheDemoNoticeFollowsTheFlagAndOneSwitchRunsPerConfirmation) {
    requests->answers[BVCase::activityDetail] = activityJSON({voucherJSON("a", "0", "1")});
    requests->answers[BVCase::termsPreview] = sys::JSON(QJsonObject{});
    account.demoAccount().accept("1");
    make();
    EXPECT_EQ(notices, (QList<bool>{false}));
    getData.onNext(rx::Unit());
    EXPECT_EQ(notices.last(), true);
    demo.onNext(false);
    EXPECT_EQ(notices.last(), false);
    vm->reloadTrigger.onNext(rx::Unit());
    EXPECT_EQ(notices.last(), true) << "a reload of a demo user's page shows it again";
    demo.onNext(false);
    account.demoAccount().accept("");
    account.demoAccount().accept("1");
    EXPECT_EQ(notices.last(), true);
    demo.onNext(true);
    EXPECT_EQ(switches, 1);
    EXPECT_EQ(notices.last(), false);
    account.demoAccount().accept("0");
    EXPECT_EQ(notices.last(), false);
}

// A cancel while the switch to the real account runs closes the notice at once; the switch still
// ends with its toast.
TEST_F(ActivityDetailModel, ACancelDuringTheSwitchClosesTheNoticeAndTheSwitchStillToasts) {
    requests->answers[BVCase::activityDetail] = activityJSON({voucherJSON("a", "0", "1")});
    requests->answers[BVCase::termsPreview] = sys::JSON(QJsonObject{});
    account.demoAccount().accept("1");
    rx::PublishSubject<rx::Unit> switched;
    BVActivityServices services;
    services.requests = requests;
    services.toast = toast;
    services.account = &account;
    services.switchToReal = [switched] { return switched.asObservable(); };
    auto scheduler = rx::TestScheduler::make();
    services.mainScheduler = scheduler;
    vm = std::make_unique<BVActivityDetailViewModel>(services);
    vm->transform({rx::just(QStringLiteral("7")), getData.asObservable(), claims.asObservable(), demo.asObservable()})
        .isShowDemo.subscribe([this](bool on) { notices << on; });
    getData.onNext(rx::Unit());
    ASSERT_EQ(notices.last(), true);
    demo.onNext(true);
    demo.onNext(false);
    EXPECT_EQ(notices.last(), false);
    EXPECT_TRUE(toast->shown.isEmpty());
    switched.onNext(rx::Unit());
    switched.onCompleted();
    scheduler->advanceBy(std::chrono::milliseconds(100));
    EXPECT_EQ(toast->texts(), QStringList{sys::localized(QStringLiteral("已切换到真实账户"))});
    EXPECT_EQ(notices.last(), false);
}

// Two loads at once: the newer wins and the older's late answer shows nothing. Each answer shows
// the activity before its group, whichever the page watches first.
TEST_F(ActivityDetailModel, ANewerLoadWinsAndTheActivityComesBeforeItsGroup) {
    requests->answers[BVCase::termsPreview] = sys::JSON(QJsonObject{});
    QList<rx::PublishSubject<sys::JSON>> pending;
    requests->respond = [&pending](const BVAPI& api) -> std::optional<rx::Single<sys::JSON>> {
        if (api.kind() != BVCase::activityDetail) return std::nullopt;
        pending.append(rx::PublishSubject<sys::JSON>());
        return pending.last().asObservable().take(1).asSingle();
    };
    make();
    QStringList shown;
    rx::DisposeBag bag;
    bag.insert(output->group.subscribe([&shown](const BVActivityDetailViewModel::Group& g) { shown << "group " + g.first.at(0).id; }));
    bag.insert(output->model.subscribe([&shown](const BVActivityModel& m) { shown << "activity " + m.coupons.at(0).id; }));
    getData.onNext(rx::Unit());
    vm->reloadTrigger.onNext(rx::Unit());
    ASSERT_EQ(pending.size(), 2);
    EXPECT_EQ(requests->lastBody(BVCase::activityDetail).value("id").toString(), "7");
    pending[0].onNext(activityJSON({voucherJSON("old", "0", "1")}));
    EXPECT_TRUE(shown.isEmpty()) << "the older load was abandoned";
    pending[1].onNext(activityJSON({voucherJSON("new", "0", "1")}));
    EXPECT_EQ(shown, (QStringList{"activity new", "group new"}));
}

// The switch to the real account ends with its toast also when the page has gone meanwhile.
TEST_F(ActivityDetailModel, TheSwitchEndsWithItsToastAfterThePageHasGone) {
    requests->answers[BVCase::activityDetail] = activityJSON({voucherJSON("a", "0", "1")});
    requests->answers[BVCase::termsPreview] = sys::JSON(QJsonObject{});
    account.demoAccount().accept("1");
    rx::PublishSubject<rx::Unit> switched;
    switchToReal = [switched] { return switched.asObservable(); };
    make();
    getData.onNext(rx::Unit());
    demo.onNext(true);
    vm.reset();
    switched.onNext(rx::Unit());
    switched.onCompleted();
    scheduler->advanceBy(std::chrono::milliseconds(100));
    EXPECT_EQ(toast->texts(), QStringList{sys::localized(QStringLiteral("已切换到真实账户"))});
}

// A reload after two further pages asks for page 1 again, and the next page after it is page 2.
TEST(ActivityList, AReloadAfterTwoMorePagesStartsAgainAtPageOne) {
    auto requests = std::make_shared<bvtest::FakeRequests>();
    QJsonArray fifteen;
    for (int i = 0; i < 15; ++i) fifteen.append(QJsonObject{{"id", QString::number(i)}});
    requests->answers[BVCase::activityList] = sys::JSON(QJsonObject{{"total", "60"}, {"data", fifteen}});
    BVActivityListViewModel vm({requests, rx::Observable<rx::Unit>()});
    rx::PublishSubject<rx::Unit> reload, getData;
    qsizetype rows = 0;
    vm.transform({reload.asObservable(), getData.asObservable()}).list.subscribe([&rows](const QList<BVActivityModel>& l) { rows = l.size(); });
    getData.onNext(rx::Unit());
    vm.refreshInputs.beginFooterRefresh.onNext(rx::Unit());
    vm.refreshInputs.beginFooterRefresh.onNext(rx::Unit());
    EXPECT_EQ(requests->lastBody(BVCase::activityList).value("page").toInt(), 3);
    EXPECT_EQ(rows, 45);
    reload.onNext(rx::Unit());
    EXPECT_EQ(requests->lastBody(BVCase::activityList).value("page").toInt(), 1);
    EXPECT_EQ(rows, 15);
    vm.refreshInputs.beginFooterRefresh.onNext(rx::Unit());
    EXPECT_EQ(requests->lastBody(BVCase::activityList).value("page").toInt(), 2);
    EXPECT_EQ(rows, 30);
}

TEST(ActivityList, FooterByTotalsAndAFailedLoadMoreSkipsNoPage) {
    auto requests = std::make_shared<bvtest::FakeRequests>();
    QJsonArray fifteen;
    for (int i = 0; i < 15; ++i) fifteen.append(QJsonObject{{"id", QString::number(i)}});
    requests->answers[BVCase::activityList] = sys::JSON(QJsonObject{{"total", "40"}, {"data", fifteen}});
    BVActivityListViewModel vm({requests, rx::Observable<rx::Unit>()});
    QList<BVFooterState> footers;
    vm.refreshOutputs.endFooterRefreshRespond.drive([&footers](BVFooterState s) { footers << s; });
    rx::PublishSubject<rx::Unit> getData;
    int rows = 0;
    vm.transform({rx::PublishSubject<rx::Unit>().asObservable(), getData.asObservable()}).list.subscribe([&rows](const QList<BVActivityModel>& l) {
        rows = int(l.size());
    });
    getData.onNext(rx::Unit());
    EXPECT_EQ(footers.last(), BVFooterState::Default);
    requests->fail(BVCase::activityList);
    vm.refreshInputs.beginFooterRefresh.onNext(rx::Unit());
    EXPECT_EQ(vm.page(), 1);
    requests->failures.clear();
    vm.refreshInputs.beginFooterRefresh.onNext(rx::Unit());
    EXPECT_EQ(requests->lastBody(BVCase::activityList).value("page").toInt(), 2);
    EXPECT_EQ(vm.page(), 2);
    EXPECT_EQ(footers.last(), BVFooterState::Default);
    struct Case {
        int rows, total;
        BVFooterState footer;
    };
    for (const Case& c : {Case{0, 0, BVFooterState::Hidden}, Case{10, 10, BVFooterState::NoMoredData}, Case{15, 15, BVFooterState::NoMoredData},
                          Case{15, 40, BVFooterState::Default}, Case{15, 0, BVFooterState::NoMoredData}})
        EXPECT_EQ(footerAfterFirstPage(c.rows, c.total), c.footer) << c.rows << "/" << c.total;
    for (const char* text : {"", "abc", "1e3", " 5"}) EXPECT_EQ(strictInt(text).value_or(0), 0) << text;
}

TEST(GiftCoupons, StatusSentAsGivenAndAFailureKeepsTheList) {
    auto requests = std::make_shared<bvtest::FakeRequests>();
    requests->answers[BVCase::userCoupon] = sys::JSON(QJsonArray{QJsonObject{{"id", "1"}}, QJsonObject{{"id", "2"}}});
    BVGiftCouponsViewModel vm(BVGiftCouponsViewModel::Services{requests});
    rx::PublishSubject<rx::Unit> getData;
    QList<int> sizes;
    vm.transform({"2", getData.asObservable()}).list.subscribe([&sizes](const QList<BVDepositCouponsItemModel>& l) { sizes << int(l.size()); });
    getData.onNext(rx::Unit());
    EXPECT_EQ(requests->lastBody(BVCase::userCoupon).value("status").toString(), "2");
    EXPECT_EQ(requests->lastBody(BVCase::userCoupon).value("product_id").toString(), "");
    requests->fail(BVCase::userCoupon);
    int ended = 0;
    vm.baserefreshOutputs.endHeaderRefreshRespond.drive([&ended](const rx::Unit&) { ++ended; });
    vm.baseRefreshInputs.beginHeaderRefresh.onNext(rx::Unit());
    EXPECT_EQ(sizes.last(), 2);
    EXPECT_EQ(ended, 0);
}

// The vouchers of one state: empty before any answer, every answer the whole list, a newer load
// abandoning an older one, and the inline loading for the loads of the page, never for a pull.
TEST(GiftCoupons, EachAnswerReplacesTheListAndOnlyTheLatestLoadCounts) {
    bvtest::VirtualTime time;
    auto requests = std::make_shared<bvtest::FakeRequests>();
    BVGiftCouponsViewModel vm(BVGiftCouponsViewModel::Services{requests});
    rx::PublishSubject<rx::Unit> getData;
    QList<QStringList> lists;
    QList<bool> loading;
    int ended = 0;
    rx::DisposeBag bag;
    vm.loading.asObservable().subscribe([&loading](bool on) { loading.append(on); }).disposed(bag);
    vm.baserefreshOutputs.endHeaderRefreshRespond.drive([&ended](const rx::Unit&) { ++ended; }).disposed(bag);
    vm.transform({"0", getData.asObservable()}).list.subscribe([&lists](const QList<BVDepositCouponsItemModel>& l) {
        QStringList ids;
        for (const BVDepositCouponsItemModel& voucher : l) ids << voucher.id;
        lists << ids;
    }).disposed(bag);
    time.flush();
    EXPECT_EQ(lists, QList<QStringList>{QStringList()}) << "empty before any answer";

    // Two loads in quick succession: one list, the second request's.
    requests->hold(BVCase::userCoupon);
    getData.onNext(rx::Unit());
    getData.onNext(rx::Unit());
    time.flush();
    EXPECT_EQ(requests->count(BVCase::userCoupon), 2);
    requests->release(BVCase::userCoupon, sys::JSON(QJsonArray{QJsonObject{{"id", "7"}}, QJsonObject{{"id", "8"}}}));
    time.flush();
    ASSERT_EQ(lists.size(), 2);
    EXPECT_EQ(lists.last(), (QStringList{"7", "8"}));
    EXPECT_TRUE(loading.contains(true));

    // A pull replaces the list and ends the header, without the inline loading.
    loading.clear();
    requests->answers[BVCase::userCoupon] = sys::JSON(QJsonArray{QJsonObject{{"id", "9"}}});
    vm.baseRefreshInputs.beginHeaderRefresh.onNext(rx::Unit());
    time.flush();
    EXPECT_EQ(lists.last(), QStringList{"9"});
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(loading.contains(true));

    // An empty answer empties the list; every request names no product.
    requests->answers[BVCase::userCoupon] = sys::JSON(QJsonArray{});
    vm.reloadTrigger.onNext(rx::Unit());
    time.flush();
    EXPECT_EQ(lists.last(), QStringList());
    for (const BVAPI& sent : requests->sent) {
        if (sent.kind() == BVCase::userCoupon) {
            EXPECT_EQ(sent.body().value_or(QJsonObject()).value("product_id"), QJsonValue(""));
        }
    }
}

