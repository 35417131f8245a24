// The paged AI strategy lists in virtual time: footers, the page counter, and the two races
// between a refresh and a load-more.
#include "base/model/BVListRefresh.h"
#include "network/BVAPI.h"
#include "network/BVPageModel.h"
#include "support/FakeRequests.h"
#include "support/VirtualTime.h"
#include "trade/strategies/ai/BVAIStrategyListViewModel.h"

#include <QJsonArray>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// A category of `total` strategies, answered after `latency` of virtual time; pages are logged.
struct FakeStrategyServer {
    std::shared_ptr<rx::TestScheduler> scheduler;
    int total = 40;
    int generation = 0;  // changes the ids, so a stale page shows
    QList<int> pages;
    QString path;
    bool failing = false;
    std::chrono::milliseconds latency = 100ms;

    // The page number is logged before the failure check, so a refused request shows in `pages` as
    // well. The rows are built when the request is made, not when the answer arrives: an answer
    // under way keeps the ids of the generation it was asked in.
    rx::Single<sys::JSON> request(const BVAPI& api) {
        const int page = int(api.body()->value("page").toInteger());
        path = api.path();
        pages.append(page);
        if (failing) return rx::Single<sys::JSON>::error(rx::Error{"test", 500, "down", {}}).delay(latency, scheduler);
        QJsonArray list;
        // Pages count from 1 and hold 15 rows. With a total of 40, page 3 runs from index 30 to
        // min(40, 45), which gives 10 rows; a page past the end gives an empty list.
        for (int i = (page - 1) * 15; i < std::min(total, page * 15); ++i)
            list.append(QJsonObject{{"id", QStringLiteral("%1-%2").arg(generation).arg(i)}});
        return rx::Single<sys::JSON>::just(sys::JSON(QJsonObject{{"list", list}})).delay(latency, scheduler);
    }
    std::shared_ptr<bvtest::FakeRequests> requests() {
        auto fake = std::make_shared<bvtest::FakeRequests>();
        // The responder keeps a pointer to this server, so the server must stay in place for as
        // long as the requests are used.
        fake->respond = [this](const BVAPI& api) { return std::optional(request(api)); };
        return fake;
    }
};

template <class VM>
struct StrategyList {
    // The order of these members matters: the server takes its scheduler from `time`, and the view
    // model is built from the server's requests and `news`.
    bvtest::VirtualTime time;
    FakeStrategyServer server{time.scheduler};
    rx::PublishSubject<rx::Unit> news;
    VM vm{{server.requests(), news.asObservable()}};
    rx::PublishSubject<rx::Unit> getData;
    rx::PublishSubject<rx::Unit> reload;
    QList<BVAIStrategyModel> rows;
    QList<BVFooterState> footers;
    int headerEnds = 0;
    rx::DisposeBag bag;

    StrategyList() {
        // The list screen's base binds the refresh ends before the screen transforms.
        bag.insert(vm.refreshOutputs.endFooterRefreshRespond.drive([this](BVFooterState s) { footers.append(s); }));
        bag.insert(vm.refreshOutputs.endHeaderRefreshRespond.drive([this](const rx::Unit&) { ++headerEnds; }));
        const auto out = vm.transform({"0", "3", reload.asObservable(), getData.asObservable()});
        bag.insert(out.list.drive([this](const QList<BVAIStrategyModel>& r) { rows = r; }));
        time.flush();
    }
    // One second is well past the 100 ms latency, so an answer asked for just before has arrived
    // when this returns.
    void settle() { time.scheduler->advanceBy(1s); }
    void first() { getData.onNext({}); settle(); }
    // Only starts the load-more. The caller settles afterwards, or steps in while the page is
    // still on its way.
    void more() { vm.refreshInputs.beginFooterRefresh.onNext({}); }
    void pull() { vm.refreshInputs.beginHeaderRefresh.onNext({}); }
    QString firstId() const { return rows.isEmpty() ? QString() : rows.first().id; }
};

} // namespace

// A total of 40 gives pages of 15, 15 and 10 rows, so the footer changes at the third page, the
// first short one.
TEST(StrategyListViewModel, PagesOfFifteenAndTheirFooters) {
    StrategyList<BVAIStrategyNowViewModel> list;
    EXPECT_EQ(list.footers, QList<BVFooterState>({BVFooterState::Hidden}));  // before any answer
    list.first();
    EXPECT_EQ(list.server.path, "app.call_ai/getAnalyzingList");
    EXPECT_EQ(list.rows.size(), 15);
    EXPECT_EQ(list.footers.last(), BVFooterState::Default);
    list.more();
    list.settle();
    EXPECT_EQ(list.rows.size(), 30);
    EXPECT_EQ(list.footers.last(), BVFooterState::Default);  // a full page
    list.more();
    list.settle();
    EXPECT_EQ(list.rows.size(), 40);
    EXPECT_EQ(list.footers.last(), BVFooterState::NoMoredData);  // 10 < 15
    EXPECT_EQ(list.server.pages, QList<int>({1, 2, 3}));

    // An empty first page hides the footer, unlike a short later page, which reports that there is
    // no more data.
    StrategyList<BVAIStrategyOverViewModel> empty;
    empty.server.total = 0;
    empty.first();
    EXPECT_EQ(empty.server.path, "app.call_ai/getHitPatternList");
    EXPECT_TRUE(empty.rows.isEmpty());
    EXPECT_EQ(empty.footers.last(), BVFooterState::Hidden);
}

TEST(StrategyListViewModel, PullToRefreshStartsOverAtPageOne) {
    StrategyList<BVAIStrategyNowViewModel> list;
    // With 100 strategies the first four pages are all full, so the load-mores before the refresh
    // cannot stop at the end of the list.
    list.server.total = 100;
    list.first();
    for (int i = 0; i < 3; ++i) {
        list.more();
        list.settle();
    }
    list.server.generation = 1;
    list.pull();
    list.settle();
    EXPECT_EQ(list.rows.size(), 15);
    EXPECT_EQ(list.firstId(), "1-0");
    EXPECT_EQ(list.headerEnds, 1);
    list.more();
    list.settle();
    // The refresh asks for page 1 and the load-more after it for page 2. A counter that was not
    // reset would have asked for page 5.
    EXPECT_EQ(list.server.pages, QList<int>({1, 2, 3, 4, 1, 2}));
}

TEST(StrategyListViewModel, ARefreshDropsALoadMoreUnderWay) {
    // Each refresh kind, arriving while page 2 is on its way: page 2 is never appended to the new list.
    for (int kind = 0; kind < 3; ++kind) {
        StrategyList<BVAIStrategyOverViewModel> list;
        list.first();
        list.more();
        // Half the latency: page 2 has been asked for with generation 0 ids but has not arrived.
        // The generation changes before the refresh, so a stale row can be told from a new one by
        // its id.
        list.time.scheduler->advanceBy(50ms);
        list.server.generation = 1;
        if (kind == 0) list.pull();
        else if (kind == 1) list.news.onNext({});
        else list.reload.onNext({});
        list.settle();
        EXPECT_EQ(list.rows.size(), 15) << kind;
        EXPECT_EQ(list.firstId(), "1-0") << kind;
        EXPECT_NE(list.footers.last(), BVFooterState::NoMoredData) << kind;
        list.more();
        list.settle();
        EXPECT_EQ(list.server.pages.last(), 2) << kind;  // the counter stayed at the page that arrived
        EXPECT_EQ(list.rows.size(), 30) << kind;
    }
}

// The failed request is logged as page 2, but the counter moves only when a page arrives. The
// retry therefore asks for page 2 again, and rows 15 to 29 are not skipped.
TEST(StrategyListViewModel, AFailedLoadMoreSkipsNoPageAndKeepsTheList) {
    StrategyList<BVAIStrategyNowViewModel> list;
    list.first();
    const int footersBefore = int(list.footers.size());
    list.server.failing = true;
    list.more();
    list.settle();
    EXPECT_EQ(list.rows.size(), 15);
    EXPECT_EQ(int(list.footers.size()), footersBefore);  // no state after a failure
    list.server.failing = false;
    list.more();
    list.settle();
    EXPECT_EQ(list.server.pages, QList<int>({1, 2, 2}));
    EXPECT_EQ(list.rows.size(), 30);
}

// The first answer is due at 100 ms and the second, asked for at 50 ms, at 150 ms. The list ends
// with the second one's ids, and both ask for page 1 because a first load does not advance the
// counter.
TEST(StrategyListViewModel, OnlyTheLatestFirstLoadIsShown) {
    StrategyList<BVAIStrategyNowViewModel> list;
    list.getData.onNext({});
    list.time.scheduler->advanceBy(50ms);
    list.server.generation = 1;
    list.getData.onNext({});
    list.settle();
    EXPECT_EQ(list.firstId(), "1-0");
    EXPECT_EQ(list.server.pages, QList<int>({1, 1}));
}
