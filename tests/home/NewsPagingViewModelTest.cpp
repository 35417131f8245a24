// The flash-news and news-article lists' paging: pages of 20 (the flash news until an empty page,
// the articles until a short one), the page counter,
// the footer after each answer, and which loads block the screen.
#include "base/model/ActivityIndicator.h"
#include "base/model/BVListRefresh.h"
#include "home/endpoints/BVHomeEndpoints.h"
#include "shared/keys/BVSharedNotificationNames.h"
#include "support/FakeRequests.h"
#include "support/VirtualTime.h"

#include "home/news/BVHomeBreakingViewModel.h"
#include "home/news/BVHomeNewsViewModel.h"
#include "rx/Rx.h"
#include "sys/JSON.h"
#include "sys/NotificationCenter.h"

#include <QJsonArray>
#include <gtest/gtest.h>

namespace {

// The app's services of a list, with the test's requests.
template <class List> typename List::Services over(std::shared_ptr<bvtest::FakeRequests> requests) {
    auto services = List::Services::live();
    services.requests = std::move(requests);
    return services;
}

sys::JSON newsPage(int count) {
    QJsonArray rows;
    for (int i = 0; i < count; ++i) rows.append(QJsonObject{{"id", QString::number(i)}, {"title", "t"}, {"summary", "s"}});
    return sys::JSON(QJsonObject{{"list", rows}});
}

struct FlashPaging : ::testing::Test {
    bvtest::VirtualTime time;
    std::shared_ptr<bvtest::FakeRequests> requests = std::make_shared<bvtest::FakeRequests>();
    BVHomeBreakingViewModel vm{over<BVHomeBreakingViewModel>(requests)};
    rx::PublishSubject<rx::Unit> getData;
    rx::BehaviorRelay<bool> important{false};
    QList<int> sizes;
    QList<BVFooterState> footers;
    int headerEnds = 0;
    QList<bool> blocking;
    QList<bool> listLoading;
    rx::DisposeBag bag;

    void SetUp() override {
        vm.loading.asObservable().subscribe([this](bool on) { listLoading.append(on); }).disposed(bag);
        vm.refreshOutputs.endFooterRefreshRespond.drive([this](BVFooterState state) { footers.append(state); }).disposed(bag);
        vm.refreshOutputs.endHeaderRefreshRespond.drive([this](const rx::Unit&) { ++headerEnds; }).disposed(bag);
        vm.hudLoading.asObservable().subscribe([this](bool on) { blocking.append(on); }).disposed(bag);
        vm.transform({getData.asObservable(), important.asObservable()}).list.subscribe([this](const QList<BVHomeBreakingModel>& l) { sizes << int(l.size()); }).disposed(bag);
        time.flush();
    }
    void answer(int count) { requests->answers.insert_or_assign(BVCase::breakingNewsList, newsPage(count)); }
    template <class Trigger> void run(const Trigger& trigger) {
        trigger.onNext(rx::Unit());
        time.flush();
    }
    int askedPage() const { return requests->lastBody(BVCase::breakingNewsList).value("page").toInt(); }
    QString askedFilter() const { return requests->lastBody(BVCase::breakingNewsList).value("important").toString(); }
};

TEST_F(FlashPaging, PagesOnUntilAnEmptyPageAndAFailedPageIsAskedAgain) {
    answer(20);
    run(getData);
    EXPECT_EQ(askedPage(), 1);
    EXPECT_EQ(requests->lastBody(BVCase::breakingNewsList).value("size").toInt(), 20);
    EXPECT_EQ(sizes.last(), 20);
    EXPECT_EQ(footers.last(), BVFooterState::Default);
    EXPECT_EQ(headerEnds, 0) << "a first load ends no pull";
    EXPECT_TRUE(blocking.contains(true));  // the first load blocks

    requests->fail(BVCase::breakingNewsList);
    run(vm.refreshInputs.beginFooterRefresh);
    EXPECT_EQ(askedPage(), 2);
    EXPECT_EQ(sizes.last(), 20);
    requests->failures.clear();
    answer(20);
    run(vm.refreshInputs.beginFooterRefresh);
    EXPECT_EQ(askedPage(), 2);  // the counter rose only when a page came
    EXPECT_EQ(sizes.last(), 40);
    answer(3);
    run(vm.refreshInputs.beginFooterRefresh);
    EXPECT_EQ(askedPage(), 3);
    EXPECT_EQ(sizes.last(), 43);
    EXPECT_EQ(footers.last(), BVFooterState::Default) << "a short page leaves load-more on";
    const qsizetype shown = sizes.size();
    answer(0);
    run(vm.refreshInputs.beginFooterRefresh);
    EXPECT_EQ(askedPage(), 4);
    EXPECT_EQ(sizes.size(), shown) << "an empty page leaves the list as it is";
    EXPECT_EQ(footers.last(), BVFooterState::NoMoredData);
    EXPECT_EQ(headerEnds, 0);  // further pages end no pull
}

TEST_F(FlashPaging, APullStartsAgainWithoutBlockingAndAnEmptyListHidesTheFooter) {
    answer(20);
    run(getData);
    run(vm.refreshInputs.beginFooterRefresh);
    run(vm.refreshInputs.beginFooterRefresh);
    blocking.clear();
    answer(0);
    run(vm.refreshInputs.beginHeaderRefresh);
    EXPECT_EQ(askedPage(), 1);
    EXPECT_EQ(sizes.last(), 0);
    EXPECT_EQ(footers.last(), BVFooterState::Hidden);
    EXPECT_EQ(headerEnds, 1);
    EXPECT_FALSE(blocking.contains(true));
    answer(20);
    run(vm.refreshInputs.beginFooterRefresh);
    EXPECT_EQ(askedPage(), 2);
    answer(1);
    run(getData);
    EXPECT_EQ(footers.last(), BVFooterState::Default) << "a first page of one item leaves load-more on";
    run(vm.refreshInputs.beginFooterRefresh);
    EXPECT_EQ(askedPage(), 2) << "the first page starts the count again";
}

// Each kind of load abandons only its own older request: a first load, a switch and a pull
// running together each show their answer, and a pull ends its header. A load-more still running
// when a first page is asked for belonged to the old list and is dropped.
TEST_F(FlashPaging, KindsOfLoadDoNotCancelEachOther) {
    answer(20);
    run(getData);
    requests->hold(BVCase::breakingNewsList);
    run(getData);
    important.accept(true);
    run(vm.refreshInputs.beginHeaderRefresh);
    const qsizetype shown = sizes.size();
    requests->release(BVCase::breakingNewsList, newsPage(5));
    time.flush();
    EXPECT_EQ(sizes.size(), shown + 3) << "each kind's answer replaced the list";
    EXPECT_EQ(sizes.last(), 5);
    EXPECT_EQ(headerEnds, 1) << "the pull ended";

    answer(20);
    run(vm.refreshInputs.beginHeaderRefresh);
    requests->hold(BVCase::breakingNewsList);
    run(vm.refreshInputs.beginFooterRefresh);
    run(vm.refreshInputs.beginHeaderRefresh);
    const qsizetype before = sizes.size();
    requests->release(BVCase::breakingNewsList, newsPage(6));
    time.flush();
    EXPECT_EQ(sizes.size(), before + 1) << "the load-more's page was dropped";
    EXPECT_EQ(sizes.last(), 6) << "only the pull's page, as page 1";
    EXPECT_EQ(footers.last(), BVFooterState::Default);
}

// The switch's state goes with every request; each switch loads page 1 again, neither blocking
// nor showing the list's loading state, and the paging starts over from it.
TEST_F(FlashPaging, TheImportantSwitchFiltersEveryRequestAndStartsAgainAtPageOne) {
    EXPECT_EQ(requests->count(BVCase::breakingNewsList), 1) << "the switch's first state loads at once";
    EXPECT_EQ(askedFilter(), "0");
    answer(20);
    run(getData);
    run(vm.refreshInputs.beginFooterRefresh);
    run(vm.refreshInputs.beginFooterRefresh);
    EXPECT_EQ(askedPage(), 3);
    EXPECT_EQ(askedFilter(), "0");

    blocking.clear();
    listLoading.clear();
    QList<bool> filterLoading;
    vm.importantLoading.asObservable().subscribe([&](bool on) { filterLoading.append(on); }).disposed(bag);
    answer(7);
    important.accept(true);
    time.flush();
    EXPECT_EQ(askedFilter(), "1");
    EXPECT_EQ(askedPage(), 1);
    EXPECT_EQ(sizes.last(), 7) << "the important items replace the list";
    EXPECT_EQ(footers.last(), BVFooterState::Default);
    EXPECT_EQ(headerEnds, 0);
    EXPECT_FALSE(blocking.contains(true));
    EXPECT_FALSE(listLoading.contains(true));
    EXPECT_TRUE(filterLoading.contains(true)) << "the switch's own tracker counts its load";
    important.accept(true);
    time.flush();
    EXPECT_EQ(requests->count(BVCase::breakingNewsList), 5) << "the same state again loads nothing";
    answer(20);
    run(vm.refreshInputs.beginFooterRefresh);
    EXPECT_EQ(askedPage(), 2);
    EXPECT_EQ(askedFilter(), "1");
    run(vm.refreshInputs.beginHeaderRefresh);
    EXPECT_EQ(askedFilter(), "1") << "a pull keeps the filter";

    // Two switches in quick succession: only the second one's answer shows.
    requests->hold(BVCase::breakingNewsList);
    important.accept(false);
    important.accept(true);
    time.flush();
    const qsizetype shown = sizes.size();
    requests->release(BVCase::breakingNewsList, newsPage(3));
    time.flush();
    EXPECT_EQ(sizes.size(), shown + 1);
    EXPECT_EQ(sizes.last(), 3);
    EXPECT_EQ(askedFilter(), "1");
}

// The home page's pull reloads page 1 and the paging goes on from it; it leaves the pull header
// and the footer alone.
TEST_F(FlashPaging, TheHomePagesRefreshReloadsThePageOne) {
    answer(20);
    run(getData);
    run(vm.refreshInputs.beginFooterRefresh);
    EXPECT_EQ(sizes.last(), 40);
    blocking.clear();
    const QList<BVFooterState> footersBefore = footers;
    answer(0);
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::newsListRefresh);
    time.flush();
    EXPECT_EQ(askedPage(), 1);
    EXPECT_EQ(sizes.last(), 0);
    EXPECT_EQ(footers, footersBefore);
    EXPECT_EQ(headerEnds, 0);
    EXPECT_FALSE(blocking.contains(true));
    answer(20);
    run(vm.refreshInputs.beginFooterRefresh);
    EXPECT_EQ(askedPage(), 2);
}

struct NewsPaging : ::testing::Test {
    bvtest::VirtualTime time;
    std::shared_ptr<bvtest::FakeRequests> requests = std::make_shared<bvtest::FakeRequests>();
    BVHomeNewsListViewModel vm{over<BVHomeNewsListViewModel>(requests)};
    rx::PublishSubject<rx::Unit> getData;
    rx::PublishSubject<rx::Unit> retry;
    QList<int> sizes;
    QList<BVFooterState> footers;
    int headerEnds = 0;
    QList<bool> blocking;
    rx::DisposeBag bag;

    void SetUp() override {
        vm.refreshOutputs.endFooterRefreshRespond.drive([this](BVFooterState state) { footers.append(state); }).disposed(bag);
        vm.refreshOutputs.endHeaderRefreshRespond.drive([this](const rx::Unit&) { ++headerEnds; }).disposed(bag);
        vm.hudLoading.asObservable().subscribe([this](bool on) { blocking.append(on); }).disposed(bag);
        vm.transform({QStringLiteral("7"), retry.asObservable(), getData.asObservable()})
            .list.subscribe([this](const QList<BVHomeNewsModel>& l) { sizes << int(l.size()); })
            .disposed(bag);
        time.flush();
    }
    void answer(int count) { requests->answers.insert_or_assign(BVCase::newList, newsPage(count)); }
    template <class Trigger> void run(const Trigger& trigger) {
        trigger.onNext(rx::Unit());
        time.flush();
    }
    int askedPage() const { return requests->lastBody(BVCase::newList).value("page").toInt(); }
};

// The first load and its retry ask page 1 of the category under the loading placeholder; a first
// page leaves load-more on unless it is empty, however short it is.
TEST_F(NewsPaging, TheFirstLoadAsksItsCategoryUnderThePlaceholderAndAnEmptyPageHidesTheFooter) {
    EXPECT_EQ(footers, QList<BVFooterState>{BVFooterState::Hidden}) << "hidden before any answer";
    answer(5);
    run(getData);
    const QJsonObject body = requests->lastBody(BVCase::newList);
    EXPECT_EQ(body.value("cate_id").toString(), "7");
    EXPECT_EQ(body.value("page").toInt(), 1);
    EXPECT_EQ(body.value("size").toInt(), 20);
    EXPECT_EQ(sizes.last(), 5);
    EXPECT_EQ(footers.last(), BVFooterState::Default) << "the fewer-than-15 rule is for further pages";
    EXPECT_TRUE(blocking.contains(true)) << "the first load shows the placeholder";
    answer(0);
    run(retry);
    EXPECT_EQ(requests->count(BVCase::newList), 2);
    EXPECT_EQ(askedPage(), 1);
    EXPECT_EQ(sizes.last(), 0);
    EXPECT_EQ(footers.last(), BVFooterState::Hidden);
    EXPECT_EQ(headerEnds, 0) << "a first load ends no pull";
}

// A further page is appended; fewer than 15 rows end the list, 15 or more leave it on; a pull
// starts again at page 1 without the placeholder and ends the pull.
TEST_F(NewsPaging, FurtherPagesEndBelowFifteenRowsAndAPullStartsAgain) {
    answer(20);
    run(getData);
    const struct {
        int rows;
        BVFooterState footer;
    } pages[] = {{15, BVFooterState::Default}, {20, BVFooterState::Default}, {14, BVFooterState::NoMoredData}, {0, BVFooterState::NoMoredData}};
    int shown = 20, page = 1;
    for (const auto& next : pages) {
        SCOPED_TRACE(next.rows);
        answer(next.rows);
        const qsizetype values = sizes.size();
        run(vm.refreshInputs.beginFooterRefresh);
        EXPECT_EQ(askedPage(), ++page);
        shown += next.rows;
        EXPECT_EQ(sizes.size(), values + 1) << "every page publishes the list";
        EXPECT_EQ(sizes.last(), shown);
        EXPECT_EQ(footers.last(), next.footer);
    }
    blocking.clear();
    answer(20);
    run(vm.refreshInputs.beginHeaderRefresh);
    EXPECT_EQ(askedPage(), 1);
    EXPECT_EQ(sizes.last(), 20);
    EXPECT_EQ(headerEnds, 1);
    EXPECT_EQ(footers.last(), BVFooterState::Default);
    EXPECT_FALSE(blocking.contains(true)) << "a pull shows no placeholder";
    run(vm.refreshInputs.beginFooterRefresh);
    EXPECT_EQ(askedPage(), 2) << "the pull started the count again";
}

// The home page's pull reloads page 1 and leaves the pull header and the footer alone; each kind
// of load abandons only its own older request.
TEST_F(NewsPaging, TheHomePagesRefreshReloadsPageOneAndKindsOfLoadDoNotCancelEachOther) {
    answer(20);
    run(getData);
    run(vm.refreshInputs.beginFooterRefresh);
    run(vm.refreshInputs.beginFooterRefresh);
    EXPECT_EQ(askedPage(), 3);
    const QList<BVFooterState> footersBefore = footers;
    answer(4);
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::newsListRefresh);
    time.flush();
    EXPECT_EQ(askedPage(), 1);
    EXPECT_EQ(sizes.last(), 4);
    EXPECT_EQ(footers, footersBefore);
    EXPECT_EQ(headerEnds, 0);
    answer(20);
    run(vm.refreshInputs.beginFooterRefresh);
    EXPECT_EQ(askedPage(), 2);

    requests->hold(BVCase::newList);
    run(getData);
    run(vm.refreshInputs.beginHeaderRefresh);
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::newsListRefresh);
    time.flush();
    const qsizetype values = sizes.size();
    requests->release(BVCase::newList, newsPage(6));
    time.flush();
    EXPECT_EQ(sizes.size(), values + 3) << "each kind's answer replaced the list";
    EXPECT_EQ(sizes.last(), 6);
    EXPECT_EQ(headerEnds, 1) << "the pull ended";

    // Two first loads in quick succession: one list, from the second.
    requests->hold(BVCase::newList);
    run(getData);
    run(getData);
    const qsizetype before = sizes.size();
    requests->release(BVCase::newList, newsPage(9));
    time.flush();
    EXPECT_EQ(sizes.size(), before + 1);
    EXPECT_EQ(sizes.last(), 9);
}

} // namespace
