// The rebates lists' paging: the footer after each page, the page counter, and what a pull-down,
// a retry and rows pushed from outside start again.
#include "account/endpoints/BVAccountEndpoints.h"
#include "base/model/BVListRefresh.h"
#include "support/FakeRequests.h"
#include "support/VirtualTime.h"

#include "account/rebates/BVRebateListViewModels.h"
#include "foundation/formatting/Rounding.h"
#include "rx/Rx.h"
#include "sys/JSON.h"

#include <QJsonArray>
#include <gtest/gtest.h>

namespace {

// Drives a paged view model with triggers in virtual time and checks the footer states, the page
// counter and the row counts it emits. The page built here takes its total separately from its row
// count, so a test can claim that more rows exist than it sends. A test sets the next answer,
// fires a trigger through run(), which also flushes the pending work, and then reads the last
// recorded values.
sys::JSON rebatePage(int count, const QString& total) {
    QJsonArray rows;
    for (int i = 0; i < count; ++i) rows.append(QJsonObject{{"id", QString::number(i)}, {"amount", "1.5"}});
    return sys::JSON(QJsonObject{{"total", total}, {"list", rows}});
}

TEST(RebatePaging, TotalsAndFooters) {
    // The whole text must be an integer that fits: a plus sign is accepted, but a fraction, a
    // trailing space, an empty text or 99999999999, beyond 32 bits, gives no value and so the
    // fallback 0.
    EXPECT_EQ(strictInt("+20").value_or(0), 20);
    EXPECT_EQ(strictInt("20.0").value_or(0), 0);
    EXPECT_EQ(strictInt("20 ").value_or(0), 0);
    EXPECT_EQ(strictInt("").value_or(0), 0);
    EXPECT_EQ(strictInt("99999999999").value_or(0), 0);
    // No rows hide the footer even if the total claims 30. Otherwise the rows are compared with
    // the total.
    EXPECT_EQ(footerAfterFirstPage(0, 30), BVFooterState::Hidden);
    EXPECT_EQ(footerAfterFirstPage(15, 15), BVFooterState::NoMoredData);
    EXPECT_EQ(footerAfterFirstPage(15, 16), BVFooterState::Default);
    EXPECT_EQ(footerAfterFirstPage(16, 16), BVFooterState::NoMoredData);
    // A later page is judged by its length against a page size of 15: 14 rows mean the end, 15
    // mean there may be more.
    EXPECT_EQ(BVRebatePagedViewModel::nextPageFooter(14), BVFooterState::NoMoredData);
    EXPECT_EQ(BVRebatePagedViewModel::nextPageFooter(15), BVFooterState::Default);
}

// The member order matters: requests must exist before the view model built from it, and the bag
// comes last so that its subscriptions end before the lists they write to are destroyed.
struct RebateList : ::testing::Test {
    bvtest::VirtualTime time;
    std::shared_ptr<bvtest::FakeRequests> requests = std::make_shared<bvtest::FakeRequests>();
    BVCommissionDetailViewModel vm{requests};
    rx::PublishSubject<rx::Unit> reload, getData;
    rx::PublishSubject<QList<sys::JSON>> pushed;
    QList<int> sizes;
    QList<BVFooterState> footers;
    rx::DisposeBag bag;

    void SetUp() override {
        // Subscribed before transform() connects the inputs, so no footer state is missed.
        vm.refreshOutputs.endFooterRefreshRespond.drive([this](BVFooterState state) { footers.append(state); }).disposed(bag);
        bag.insert(vm.transform({reload.asObservable(), getData.asObservable(), pushed.asObservable()})
                       .list.subscribe([this](const QList<sys::JSON>& rows) { sizes << int(rows.size()); }));
    }
    void answer(int count, const QString& total) {
        requests->answers.insert_or_assign(BVCase::withdrawCommissionHistory, rebatePage(count, total));
    }
    template <class Trigger> void run(const Trigger& trigger) {
        trigger.onNext(rx::Unit());
        time.flush();
    }
    // The page sent in the latest request, which can be ahead of vm.page() when that request
    // failed.
    int askedPage() const { return requests->lastBody(BVCase::withdrawCommissionHistory).value("page").toInt(); }
};

TEST_F(RebateList, PagesOnWhileRowsAreMissingAndAFailedPageIsAskedAgain) {
    answer(15, "16");
    run(getData);
    EXPECT_EQ(footers.last(), BVFooterState::Default);
    requests->fail(BVCase::withdrawCommissionHistory);
    run(vm.refreshInputs.beginFooterRefresh);
    EXPECT_EQ(askedPage(), 2);
    // The counter moves on success alone. After the failure it stays at 1, so the next footer
    // refresh asks for page 2 again instead of skipping to 3.
    EXPECT_EQ(vm.page(), 1);
    requests->failures.clear();
    answer(1, "16");
    run(vm.refreshInputs.beginFooterRefresh);
    EXPECT_EQ(askedPage(), 2);
    // The 15 rows of the first page plus the one just added, which reaches the total of 16.
    EXPECT_EQ(sizes.last(), 16);
    EXPECT_EQ(footers.last(), BVFooterState::NoMoredData);
    // All loaded: no request, no more data.
    const int sent = requests->count(BVCase::withdrawCommissionHistory);
    run(vm.refreshInputs.beginFooterRefresh);
    EXPECT_EQ(requests->count(BVCase::withdrawCommissionHistory), sent);
    EXPECT_EQ(footers.last(), BVFooterState::NoMoredData);
}

TEST_F(RebateList, APullDownAndARetryStartAgainAndTakeTheTotal) {
    answer(15, "40");
    run(getData);
    run(vm.refreshInputs.beginFooterRefresh);
    EXPECT_EQ(vm.page(), 2);
    // The new total of 15 replaces 40, so the one page loaded by the pull is already everything.
    answer(15, "15");
    run(vm.refreshInputs.beginHeaderRefresh);
    EXPECT_EQ(vm.page(), 1);
    EXPECT_EQ(vm.total(), 15);
    EXPECT_EQ(footers.last(), BVFooterState::NoMoredData);
    answer(15, "30");
    run(reload);
    run(vm.refreshInputs.beginFooterRefresh);
    // This also proves that the retry took the total of 30: with 15 still in force, the footer
    // would have sent no request and the last page asked would be 1.
    EXPECT_EQ(askedPage(), 2);
    pushed.onNext({sys::JSON(QJsonObject{{"id", "x"}})});
    time.flush();
    // Pushed rows replace the loaded ones instead of being appended, and the counter returns to
    // the first page.
    EXPECT_EQ(sizes.last(), 1);
    EXPECT_EQ(vm.page(), 1);
}

} // namespace
