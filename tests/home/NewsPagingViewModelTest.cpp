// The flash-news and news-article lists' paging: pages of 20 until a short page, the page counter,
// the footer after each answer, and which loads block the screen.
#include "support/FakeRequests.h"
#include "support/VirtualTime.h"

#include "home/news/BVHomeBreakingViewModel.h"
#include "home/news/BVHomeNewsViewModel.h"
#include "rx/Rx.h"

#include <QJsonArray>
#include <gtest/gtest.h>

namespace {

sys::JSON newsPage(int count) {
    QJsonArray rows;
    for (int i = 0; i < count; ++i) rows.append(QJsonObject{{"id", QString::number(i)}, {"title", "t"}, {"summary", "s"}});
    return sys::JSON(QJsonObject{{"list", rows}});
}

struct FlashPaging : ::testing::Test {
    bvtest::VirtualTime time;
    std::shared_ptr<bvtest::FakeRequests> requests = std::make_shared<bvtest::FakeRequests>();
    BVHomeBreakingViewModel vm{requests};
    rx::PublishSubject<rx::Unit> getData;
    QList<int> sizes;
    QList<BVFooterState> footers;
    int headerEnds = 0;
    QList<bool> blocking;
    rx::DisposeBag bag;

    void SetUp() override {
        vm.refreshOutputs.endFooterRefreshRespond.drive([this](BVFooterState state) { footers.append(state); }).disposed(bag);
        vm.refreshOutputs.endHeaderRefreshRespond.drive([this](const rx::Unit&) { ++headerEnds; }).disposed(bag);
        vm.hudLoading.asObservable().subscribe([this](bool on) { blocking.append(on); }).disposed(bag);
        vm.transform({getData.asObservable()}).list.subscribe([this](const QList<BVHomeBreakingModel>& l) { sizes << int(l.size()); }).disposed(bag);
        time.flush();
    }
    void answer(int count) { requests->answers.insert_or_assign(BVAPI::Case::breakingNewsList, newsPage(count)); }
    template <class Trigger> void run(const Trigger& trigger) {
        trigger.onNext(rx::Unit());
        time.flush();
    }
    int askedPage() const { return requests->lastBody(BVAPI::Case::breakingNewsList).value("page").toInt(); }
};

TEST_F(FlashPaging, PagesOnUntilAShortPageAndAFailedPageIsAskedAgain) {
    answer(20);
    run(getData);
    EXPECT_EQ(askedPage(), 1);
    EXPECT_EQ(requests->lastBody(BVAPI::Case::breakingNewsList).value("size").toInt(), 20);
    EXPECT_EQ(sizes.last(), 20);
    EXPECT_EQ(footers.last(), BVFooterState::Default);
    EXPECT_EQ(headerEnds, 1);
    EXPECT_TRUE(blocking.contains(true));  // the first load blocks

    requests->fail(BVAPI::Case::breakingNewsList);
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
    EXPECT_EQ(footers.last(), BVFooterState::NoMoredData);
    EXPECT_EQ(headerEnds, 1);  // further pages end no pull
}

TEST_F(FlashPaging, APullStartsAgainWithoutBlockingAndAnEmptyListHidesTheFooter) {
    answer(20);
    run(getData);
    run(vm.refreshInputs.beginFooterRefresh);
    blocking.clear();
    answer(0);
    run(vm.refreshInputs.beginHeaderRefresh);
    EXPECT_EQ(askedPage(), 1);
    EXPECT_EQ(sizes.last(), 0);
    EXPECT_EQ(footers.last(), BVFooterState::Hidden);
    EXPECT_EQ(headerEnds, 2);
    EXPECT_FALSE(blocking.contains(true));
    answer(20);
    run(vm.refreshInputs.beginFooterRefresh);
    EXPECT_EQ(askedPage(), 2);
}

TEST_F(FlashPaging, ANewerLoadAbandonsTheOneRunning) {
    answer(20);
    run(getData);
    requests->hold(BVAPI::Case::breakingNewsList);
    run(vm.refreshInputs.beginFooterRefresh);
    run(vm.refreshInputs.beginHeaderRefresh);
    requests->release(BVAPI::Case::breakingNewsList, newsPage(5));
    time.flush();
    EXPECT_EQ(sizes.last(), 5);  // only the pull's page, as page 1
    EXPECT_EQ(footers.last(), BVFooterState::NoMoredData);
}

TEST(NewsPaging, AsksItsCategoryAndNeverBlocks) {
    bvtest::VirtualTime time;
    auto requests = std::make_shared<bvtest::FakeRequests>();
    requests->answers.insert_or_assign(BVAPI::Case::newList, newsPage(20));
    BVHomeNewsListViewModel vm{requests};
    rx::PublishSubject<rx::Unit> getData;
    QList<int> sizes;
    bool blocked = false;
    rx::DisposeBag bag;
    vm.hudLoading.asObservable().subscribe([&](bool on) { blocked = blocked || on; }).disposed(bag);
    vm.transform({getData.asObservable(), QStringLiteral("7")}).list.subscribe([&](const QList<BVHomeNewsModel>& l) { sizes << int(l.size()); }).disposed(bag);
    getData.onNext(rx::Unit());
    time.flush();
    vm.refreshInputs.beginFooterRefresh.onNext(rx::Unit());
    time.flush();
    EXPECT_EQ(requests->lastBody(BVAPI::Case::newList).value("cate_id").toString(), "7");
    EXPECT_EQ(requests->lastBody(BVAPI::Case::newList).value("page").toInt(), 2);
    EXPECT_EQ(sizes, (QList<int>{0, 20, 40}));
    EXPECT_FALSE(blocked);
}

} // namespace
