// The home page's lists (banners, announcements, adverts) in virtual time: what each trigger loads,
// what a failure keeps, and that a newer load wins.
#include "base/model/BVBaseRefresh.h"
#include "base/model/ErrorTracker.h"
#include "foundation/models/account/BVBillInfo.h"
#include "foundation/models/trade/BVPSPositionItemModel.h"
#include "home/endpoints/BVHomeEndpoints.h"
#include "home/home/BVHomeButtonViewModel.h"
#include "home/home/BVHomeViewModel.h"
#include "rx/Rx.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "socket/endpoints/BVSocketEndpoints.h"
#include "support/FakeRequests.h"
#include "support/TestStores.h"
#include "support/VirtualTime.h"
#include "sys/JSON.h"

#include <QJsonArray>
#include <QJsonObject>
#include <chrono>
#include <gtest/gtest.h>

namespace {

// Builds the JSON array a list endpoint answers with, one object per id in the order given; the
// title is derived from the id, so homeList({"b1"}) holds id "b1" and title "tb1".
sys::JSON homeList(std::initializer_list<const char*> ids) {
    QJsonArray array;
    for (const char* id : ids) array.append(QJsonObject{{"id", id}, {"title", QStringLiteral("t%1").arg(id)}});
    return sys::JSON(array);
}

// Reduces records to their ids, keeping order and duplicates, so a test can compare a whole list
// with a plain QStringList. Works for any record type whose id converts to QString.
template <class Record>
QStringList idsOf(const QList<Record>& records) {
    QStringList ids;
    for (const Record& r : records) ids.append(r.id);
    return ids;
}

// Wires the view model to canned answers and records what it emits. Members are destroyed in
// reverse order, so the clock and the requests, declared first, outlive the view model.
struct HomeViewModelTest : testing::Test {
    bvtest::VirtualTime time;
    std::shared_ptr<bvtest::FakeRequests> requests = std::make_shared<bvtest::FakeRequests>();
    rx::PublishSubject<rx::Unit> getData, logins;
    int newsRefreshes = 0;
    // Stays -1 until the first news refresh, so a value of 0 means the refresh ran with nothing
    // sent yet, not that it never ran.
    int sentAtFirstRefresh = -1;
    std::unique_ptr<BVHomeViewModel> viewModel;
    BVHomeViewModel::HomeOutput output;
    rx::DisposeBag bag;
    // One entry per emission: size() counts how often a list was published and last() is its
    // current content.
    std::shared_ptr<QList<QStringList>> banners, notices, adverts;
    int refreshEnds = 0;

    // The recorders subscribe before a test fires any trigger, so the lists' starting emission is
    // recorded as well.
    void SetUp() override {
        requests->answers[BVCase::homeBanner] = homeList({"b1", "b2"});
        requests->answers[BVCase::homeNotice] = homeList({"n1"});
        requests->answers[BVCase::userActiveBanner] = homeList({"a1"});
        BVHomeServices services;
        services.requests = requests;
        services.loginChanges = logins.asObservable();
        services.postNewsRefresh = [this] {
            // Only the first call takes the sample: by a second pull, requests from the first have
            // already been sent and the count would say nothing about order.
            if (newsRefreshes++ == 0) sentAtFirstRefresh = int(requests->sent.size());
        };
        viewModel = std::make_unique<BVHomeViewModel>(services);
        output = viewModel->transform({getData.asObservable()});
        banners = record(output.bannerList);
        notices = record(output.noticeList);
        adverts = record(output.advertsModel);
        viewModel->baserefreshOutputs.endHeaderRefreshRespond.asObservable().subscribe([this](const rx::Unit&) { ++refreshEnds; }).disposed(bag);
    }
    // Ends the subscriptions while everything they write to still exists; refreshEnds is declared
    // after the bag and would otherwise go before it.
    void TearDown() override { bag = rx::DisposeBag(); }
    // The subscription holds its own reference to the values, so they stay valid however long the
    // stream keeps them.
    template <class T> std::shared_ptr<QList<QStringList>> record(const rx::Observable<QList<T>>& stream) {
        auto values = std::make_shared<QList<QStringList>>();
        stream.subscribe([values](const QList<T>& list) { values->append(idsOf(list)); }).disposed(bag);
        return values;
    }
    // Flushes the virtual clock after the trigger, so assertions can follow directly without
    // waiting in real time.
    void pull() {
        viewModel->baseRefreshInputs.beginHeaderRefresh.onNext(rx::Unit());
        time.flush();
    }
};

TEST_F(HomeViewModelTest, FirstLoadStartsEmptyThenFillsEachList) {
    EXPECT_EQ(*banners, QList<QStringList>{QStringList()});
    getData.onNext(rx::Unit());
    // Compares the full history, not just the last list: one empty emission, then one loaded one,
    // and no extra in between.
    EXPECT_EQ(*banners, (QList<QStringList>{{}, {"b1", "b2"}}));
    EXPECT_EQ(*notices, (QList<QStringList>{{}, {"n1"}}));
    EXPECT_EQ(*adverts, (QList<QStringList>{{}, {"a1"}}));
    EXPECT_EQ(requests->lastBody(BVCase::userActiveBanner).value("pageid").toString(), "home");
}

// Banners and announcements arrive together or not at all; adverts load on their own.
TEST_F(HomeViewModelTest, AFailedAnnouncementKeepsTheBannersOutToo) {
    requests->fail(BVCase::homeNotice);
    getData.onNext(rx::Unit());
    // A size of 1 is the starting empty list alone: the banner request had a good answer, yet
    // nothing was published.
    EXPECT_EQ(banners->size(), 1);
    EXPECT_EQ(notices->size(), 1);
    EXPECT_EQ(adverts->last(), QStringList{"a1"});
    requests->failures.clear();
    // Also shows that the failed load left the streams alive, since a later trigger still fills
    // the lists.
    viewModel->reloadTrigger.onNext(rx::Unit());
    EXPECT_EQ(banners->last(), (QStringList{"b1", "b2"}));
}

// A pull posts the news refresh before any request, reloads banners and announcements (not the
// adverts) and ends the refresh, also when a request failed.
TEST_F(HomeViewModelTest, PullRefreshesAndAlwaysEnds) {
    pull();
    EXPECT_EQ(newsRefreshes, 1);
    EXPECT_EQ(sentAtFirstRefresh, 0);
    EXPECT_EQ(refreshEnds, 1);
    EXPECT_EQ(banners->last(), (QStringList{"b1", "b2"}));
    EXPECT_EQ(requests->count(BVCase::userActiveBanner), 0);

    requests->fail(BVCase::homeBanner);
    // The new answer makes the check below meaningful: if announcements were published without the
    // banners, the last entry would be "n2".
    requests->answers[BVCase::homeNotice] = homeList({"n2"});
    pull();
    EXPECT_EQ(newsRefreshes, 2);
    EXPECT_EQ(refreshEnds, 2);
    EXPECT_EQ(notices->last(), QStringList{"n1"}) << "the lists stay as they were";
}

// Signing in or out reloads banners and adverts, never the announcements.
TEST_F(HomeViewModelTest, LoginReloadsBannersAndAdvertsOnly) {
    getData.onNext(rx::Unit());
    requests->answers[BVCase::homeBanner] = homeList({"b9"});
    requests->answers[BVCase::userActiveBanner] = homeList({"a9"});
    // The first load has already asked for announcements, so the check compares against this count
    // and not against zero.
    const int noticeRequests = requests->count(BVCase::homeNotice);
    logins.onNext(rx::Unit());
    EXPECT_EQ(banners->last(), QStringList{"b9"});
    EXPECT_EQ(adverts->last(), QStringList{"a9"});
    EXPECT_EQ(requests->count(BVCase::homeNotice), noticeRequests);
}

// After signing in, a failed advert list keeps both lists as they were but reaches no error
// (the page's refresh goes on); a failed banner list reaches it.
TEST_F(HomeViewModelTest, OnSignInOnlyTheBannersReportTheirFailure) {
    getData.onNext(rx::Unit());
    int errors = 0;
    viewModel->error.asObservable().subscribe([&errors](const rx::Error&) { ++errors; }).disposed(bag);
    requests->fail(BVCase::userActiveBanner);
    // Banners now have a fresh answer, so seeing the old "b1", "b2" below means the failed adverts
    // held it back.
    requests->answers[BVCase::homeBanner] = homeList({"b9"});
    logins.onNext(rx::Unit());
    EXPECT_EQ(banners->last(), (QStringList{"b1", "b2"}));
    EXPECT_EQ(errors, 0);
    requests->failures.clear();
    requests->fail(BVCase::homeBanner);
    logins.onNext(rx::Unit());
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(adverts->last(), QStringList{"a1"});
}

// Two quick loads: only the answers of the second reach the lists.
TEST_F(HomeViewModelTest, LatestLoadWins) {
    // Answers now take 100 ms of virtual time. The first load starts at 0 and would answer at 100,
    // but the second starts at 50, while the first is still pending, and answers at 150. Advancing
    // 500 more passes both; a surviving first load would add a third entry to the history.
    requests->scheduler = time.scheduler;
    requests->delay = std::chrono::milliseconds(100);
    getData.onNext(rx::Unit());
    time.scheduler->advanceBy(std::chrono::milliseconds(50));
    requests->answers[BVCase::homeBanner] = homeList({"late"});
    getData.onNext(rx::Unit());
    time.scheduler->advanceBy(std::chrono::milliseconds(500));
    EXPECT_EQ(*banners, (QList<QStringList>{{}, {"late"}}));
}

// The button area's account switch: the flag it goes to, and a load failing after the server has
// switched: the store follows the server, the old account's figures go, the failed part stays empty.
TEST(HomeButtonSwitch, GoesToTheOtherAccountOnceTheServerHasSwitched) {
    bvtest::VirtualTime time;
    bvtest::TestStores stores{time.scheduler};
    auto requests = std::make_shared<bvtest::FakeRequests>();
    int completions = 0;
    // The view model gets plain pointers to the stores, so they are declared before it and outlive
    // it.
    BVHomeButtonViewModel viewModel({requests, &stores.session, &stores.account, &stores.positions, &stores.funds, &stores.uiConfig, [&] { ++completions; }});
    rx::PublishSubject<rx::Unit> taps, deposits;
    QStringList switched;
    rx::DisposeBag bag;
    viewModel.transform({taps.asObservable(), deposits.asObservable()}).switchSuccess.subscribe([&](const QString& flag) {
        switched << flag;
    }).disposed(bag);

    // The first pair names its type so the loop can deduce the others. Only "0" leads to "1"; the
    // other two starting values lead to "0".
    for (auto [from, to] : {std::pair{"0", "1"}, {"1", "0"}, {"", "0"}}) {
        stores.account.demoAccount().accept(QString::fromLatin1(from));
        // Cleared each round, so the equality below also proves that the flag was emitted exactly
        // once.
        switched.clear();
        taps.onNext(rx::Unit());
        time.flush();
        EXPECT_EQ(requests->lastBody(BVCase::updateDemoStatus).value("moni").toString(), to) << from;
        EXPECT_EQ(switched, QStringList{QString::fromLatin1(to)}) << from;
        EXPECT_EQ(stores.account.demoAccount().value(), to) << from;
    }

    // Starts on account "0" with a balance of 900.00, so the tap switches to "1" and the old
    // figure has something to be cleared from.
    BVBillInfo bill;
    bill.amount = QStringLiteral("900.00");
    stores.funds.userBillInfo().accept(bill);
    stores.account.demoAccount().accept(QStringLiteral("0"));
    switched.clear();
    completions = 0;
    requests->fail(BVCase::entrustOrderList);
    requests->answers[BVCase::userBill] = sys::JSON(QJsonObject{{"mamount", "50000.00"}});
    taps.onNext(rx::Unit());
    time.flush();
    // Three switches from the loop above plus this one: the failed order list causes no second
    // switch request.
    EXPECT_EQ(requests->count(BVCase::updateDemoStatus), 4);
    EXPECT_EQ(stores.account.demoAccount().value(), "1");
    // The new answer carries only "mamount", so an empty amount shows the bill was replaced and
    // not merged into the old one.
    EXPECT_TRUE(stores.funds.userBillInfo().value()->amount.isEmpty()) << "the real balance is dropped";
    EXPECT_EQ(stores.funds.userBillInfo().value()->mAmount, "50000.00");
    EXPECT_TRUE(stores.positions.entrustOrderList().value().isEmpty());
    EXPECT_EQ(switched, QStringList{QStringLiteral("1")});
    EXPECT_EQ(completions, 1);

    // A refused switch changes nothing and reports nothing.
    switched.clear();
    completions = 0;
    requests->fail(BVCase::updateDemoStatus);
    taps.onNext(rx::Unit());
    time.flush();
    // The store stood at "1" before the tap, and an accepted switch would have moved it to "0".
    EXPECT_EQ(stores.account.demoAccount().value(), "1");
    EXPECT_EQ(stores.funds.userBillInfo().value()->mAmount, "50000.00");
    EXPECT_TRUE(switched.isEmpty());
    EXPECT_EQ(completions, 0);
}

} // namespace
