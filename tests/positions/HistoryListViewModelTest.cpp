// The position history view model: what each load sends, the footer rule, paging and filters.
#include "HistoryFixture.h"
#include "base/model/BVListRefresh.h"
#include "positions/endpoints/BVPositionsEndpoints.h"

#include "foundation/formatting/Rounding.h"

namespace {

using bvtest::HistoryTest;
using bvtest::historyPage;

// The rule needs both numbers: 20 of 45 leaves more to load and 20 of 20 does not, while 3 of 10
// also ends the list, because a page shorter than 20 counts as the last whatever the total says.
// No records at all hides the footer.
TEST_F(HistoryTest, FooterRuleAfterAFirstPage) {
    struct Case { qsizetype count, total; BVFooterState footer; };
    for (const Case& c : {Case{0, 0, BVFooterState::Hidden}, Case{15, 15, BVFooterState::NoMoredData},
                          Case{20, 45, BVFooterState::Default}, Case{20, 20, BVFooterState::NoMoredData},
                          Case{3, 10, BVFooterState::NoMoredData}})
        EXPECT_EQ(footerAfterFirstPage(c.count, c.total), c.footer) << c.count << "/" << c.total;
    // A leading plus is accepted; an inner space or an empty text ends up as 0 here, so
    // value_or(0) makes such a text look like a real zero.
    EXPECT_EQ(strictInteger("+45").value_or(0), 45);
    EXPECT_EQ(strictInteger("4 5").value_or(0), 0);
    EXPECT_EQ(strictInteger("").value_or(0), 0);
}

TEST_F(HistoryTest, TheFirstLoadSendsTheFiltersInForceAndTheRangeFromTheRequestsMoment) {
    answer(historyPage(1, 20, "45"));
    getData.onNext(rx::Unit());
    flush();
    QJsonObject sentBody = body();
    EXPECT_EQ(sentBody.value("page").toInt(), 1);
    EXPECT_EQ(sentBody.value("size").toInt(), 20);
    EXPECT_EQ(sentBody.value("status").toString(), "");
    EXPECT_EQ(sentBody.value("moni").toString(), "1");
    EXPECT_EQ(sentBody.value("endtime").toString(), QString::number(clock->time.toSecsSinceEpoch()));
    // Calendar months, not a fixed number of days: counted from 31 May, the start falls on the
    // last day of February.
    EXPECT_EQ(sentBody.value("starttime").toString(), QString::number(clock->time.addMonths(-3).toSecsSinceEpoch()));
    EXPECT_EQ(shown.size(), 20);
    EXPECT_EQ(moveTops, 1);
    EXPECT_EQ(footers.last(), BVFooterState::Default);

    // A filter chosen, then a retry an hour later: the retry keeps the filter, the preset counts
    // back from the retry's moment.
    queryOrder.onNext({"-1", "2"});
    flush();
    // Moved only after the filter's own load has gone out, so an endtime 3600 seconds later must
    // come from the retry reading the clock again.
    clock->time = clock->time.addSecs(3600);
    reloadTrigger.onNext(rx::Unit());
    flush();
    sentBody = body();
    EXPECT_EQ(sentBody.value("status").toString(), "-1");
    EXPECT_EQ(sentBody.value("ordertype").toString(), "2");
    EXPECT_EQ(sentBody.value("endtime").toString(), QString::number(clock->time.toSecsSinceEpoch()));
    EXPECT_EQ(sentBody.value("starttime").toString(), QString::number(clock->time.addMonths(-3).toSecsSinceEpoch()));
}

TEST_F(HistoryTest, AFilterValueEqualToTheLastSendsNothingAndAFailedFilterLoadKeepsTheList) {
    answer(historyPage(1, 5, "5"));
    getData.onNext(rx::Unit());
    queryBreed.onNext("135");
    queryBreed.onNext("135");
    queryTime.onNext(BVDetailTimeRange{BVDetailTimeRange::Preset::Week, {}, {}});
    flush();
    // The first load, one for the two equal "135" values and one for the week make three.
    EXPECT_EQ(historyRequests(), 3);
    EXPECT_EQ(body().value("future_id").toString(), "135");
    EXPECT_EQ(body().value("starttime").toString(), QString::number(clock->time.addDays(-7).toSecsSinceEpoch()));
    // The page stored earlier is still there, so the failure has to win over it for the next load
    // to fail.
    requests->failures[BVCase::positionHistory] = rx::Error(QStringLiteral("500"));
    queryOrder.onNext({"2", ""});
    flush();
    EXPECT_EQ(shown.size(), 5);
    EXPECT_EQ(errors, 0) << "a filter load's failure is dropped";
    // The stored filter holds for the next load.
    requests->failures.clear();
    // Status "2" is sent although the load that introduced it failed, so a filter has to be stored
    // without waiting for a successful answer.
    otherRefresh.onNext(rx::Unit());
    flush();
    EXPECT_EQ(body().value("status").toString(), "2");
}

// The 45 records come as pages of 20, 20 and 5. If the counter moved on a failure, the retry would
// ask for page 3 and leave records 21 to 40 out of the list.
TEST_F(HistoryTest, PagingMovesTheCounterOnlyWhenAPageArrives) {
    answer(historyPage(1, 20, "45"));
    getData.onNext(rx::Unit());
    flush();
    requests->failures[BVCase::positionHistory] = rx::Error(QStringLiteral("500"));
    viewModel->refreshInputs.beginFooterRefresh.onNext(rx::Unit());
    flush();
    EXPECT_EQ(body().value("page").toInt(), 2);
    // Unlike a filter load, a failed page is reported as an error.
    EXPECT_EQ(errors, 1);
    requests->failures.clear();
    answer(historyPage(21, 20, "45"));
    viewModel->refreshInputs.beginFooterRefresh.onNext(rx::Unit());
    flush();
    EXPECT_EQ(body().value("page").toInt(), 2) << "the failed page is asked again";
    EXPECT_EQ(shown.size(), 40);
    EXPECT_EQ(footers.last(), BVFooterState::Default);
    answer(historyPage(41, 5, "45"));
    viewModel->refreshInputs.beginFooterRefresh.onNext(rx::Unit());
    flush();
    EXPECT_EQ(body().value("page").toInt(), 3);
    EXPECT_EQ(shown.size(), 45);
    EXPECT_EQ(footers.last(), BVFooterState::NoMoredData);
    const int before = historyRequests();
    viewModel->refreshInputs.beginFooterRefresh.onNext(rx::Unit());
    flush();
    EXPECT_EQ(historyRequests(), before) << "every record is shown";
    EXPECT_EQ(footers.last(), BVFooterState::NoMoredData);
    // A pull starts again at page 1.
    answer(historyPage(1, 20, "45"));
    viewModel->refreshInputs.beginHeaderRefresh.onNext(rx::Unit());
    flush();
    EXPECT_EQ(body().value("page").toInt(), 1);
    EXPECT_EQ(shown.size(), 20);
    // The one scroll counted is from getData; neither the further pages nor the pull added to it.
    EXPECT_EQ(moveTops, 1) << "a pull does not scroll";
}

} // namespace
