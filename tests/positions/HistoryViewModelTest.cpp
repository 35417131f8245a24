// The position history view model: what each load sends, the footer rule, paging, filters and
// the delete of a cancelled record.
#include "PositionsFixture.h"
#include "positions/history/BVBVPSHistoryViewModel.h"
#include "sys/Localization.h"

namespace {

// Name and account mode are the same in each record, so tests tell records apart by id and status;
// the order number follows the id, as "SN7" for "7".
QJsonObject historyRecord(const QString& id, const QString& status) {
    return {{"id", id}, {"ordersn", "SN" + id}, {"status", status}, {"moni", "1"}, {"qhname", "Gold"}};
}

// The status depends on the position in the page, so with first = 1 the odd ids get "2" and the
// even ids "-1". The delete tests rely on this when they pick an id.
QJsonObject historyPage(int first, int count, const QString& total) {
    QJsonArray data;
    for (int i = 0; i < count; ++i) data.append(historyRecord(QString::number(first + i), i % 2 ? "-1" : "2"));
    return {{"total", total}, {"data", data}};
}

// Puts a BVBVPSHistoryViewModel on the fake services of PositionsFixture, with one subject per
// input so that a test can fire each event by itself. The answer or failure is stored before the
// event that needs it, and flush comes before the outputs are checked.
struct HistoryTest : bvtest::PositionsFixture {
    std::unique_ptr<BVBVPSHistoryViewModel> viewModel;
    rx::PublishSubject<QString> deleteItem;
    rx::PublishSubject<rx::Unit> otherRefresh, reloadTrigger, getData;
    rx::PublishSubject<QList<BVPSPositionItemModel>> reset;
    rx::PublishSubject<BVPSHistoryRange> queryTime;
    rx::PublishSubject<std::pair<QString, QString>> queryOrder;
    rx::PublishSubject<QString> queryBreed;
    // Replaced by each emission, while footers keeps growing; footers.last() therefore needs at
    // least one state to have arrived.
    QList<BVPSPositionItemModel> shown;
    QList<BVFooterState> footers;
    int moveTops = 0;
    int errors = 0;
    rx::DisposeBag bag;

    void SetUp() override {
        PositionsFixture::SetUp();
        // Accepted before the view model is built; the request bodies are expected to carry the
        // same value under "moni".
        store.moniAccount.accept("1");
        viewModel = std::make_unique<BVBVPSHistoryViewModel>(services());
        // The footer and error collectors go on ahead of transform, to catch anything sent while
        // it connects the inputs. The list and the scrolls can only follow, being part of what it
        // returns.
        viewModel->refreshOutputs.endFooterRefreshRespond.asObservable()
            .subscribe([this](BVFooterState s) { footers.append(s); }).disposed(bag);
        viewModel->error.asObservable().subscribe([this](const rx::Error&) { ++errors; }).disposed(bag);
        const auto output = viewModel->transform({deleteItem.asObservable(), otherRefresh.asObservable(), reloadTrigger.asObservable(),
                                                  getData.asObservable(), reset.asObservable(), queryTime.asObservable(),
                                                  queryOrder.asObservable(), queryBreed.asObservable()});
        output.list.subscribe([this](const QList<BVPSPositionItemModel>& l) { shown = l; }).disposed(bag);
        output.moveTop.subscribe([this](const rx::Unit&) { ++moveTops; }).disposed(bag);
        flush();
    }
    void TearDown() override { bag = rx::DisposeBag(); }
    // Overwrites the page stored before, so each new page has to be stored ahead of the event that
    // asks for it.
    void answer(const QJsonObject& page) { answers[BVAPI::Case::positionHistory] = sys::JSON(page); }
    QJsonObject body() const { return lastBody(BVAPI::Case::positionHistory); }
    // Counts from the start of the test, so a check that nothing was sent compares with a count
    // taken earlier.
    int historyRequests() const { return int(sentKinds().count(BVAPI::Case::positionHistory)); }
};

// A full page of 20 keeps the footer open only when the total is larger. A shorter page closes it
// even at 3 of 10, and an empty one hides it.
TEST_F(HistoryTest, FooterRuleAfterAFirstPage) {
    struct Case { qsizetype count, total; BVFooterState footer; };
    for (const Case& c : {Case{0, 0, BVFooterState::Hidden}, Case{15, 15, BVFooterState::NoMoredData},
                          Case{20, 45, BVFooterState::Default}, Case{20, 20, BVFooterState::NoMoredData},
                          Case{3, 10, BVFooterState::NoMoredData}})
        EXPECT_EQ(BVBVPSHistoryViewModel::firstPageFooter(c.count, c.total), c.footer) << c.count << "/" << c.total;
    // pageTotal falls back to 0 by itself, so a caller cannot tell a malformed total from a real
    // 0.
    EXPECT_EQ(BVBVPSHistoryViewModel::pageTotal("+45"), 45);
    EXPECT_EQ(BVBVPSHistoryViewModel::pageTotal("4 5"), 0);
    EXPECT_EQ(BVBVPSHistoryViewModel::pageTotal(""), 0);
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
    EXPECT_EQ(sentBody.value("endtime").toString(), QString::number(now.toSecsSinceEpoch()));
    // No queryTime has been sent, so this is the range in force from the start: three calendar
    // months back from the moment of the load.
    EXPECT_EQ(sentBody.value("starttime").toString(), QString::number(now.addMonths(-3).toSecsSinceEpoch()));
    EXPECT_EQ(shown.size(), 20);
    EXPECT_EQ(moveTops, 1);
    EXPECT_EQ(footers.last(), BVFooterState::Default);

    // A filter chosen, then a retry an hour later: the retry keeps the filter, the preset counts
    // back from the retry's moment.
    queryOrder.onNext({"-1", "2"});
    flush();
    // Both ends of the range have to follow this step; a range fixed at the first load would still
    // send an endtime 3600 seconds too early.
    now = now.addSecs(3600);
    reloadTrigger.onNext(rx::Unit());
    flush();
    sentBody = body();
    EXPECT_EQ(sentBody.value("status").toString(), "-1");
    EXPECT_EQ(sentBody.value("ordertype").toString(), "2");
    EXPECT_EQ(sentBody.value("endtime").toString(), QString::number(now.toSecsSinceEpoch()));
    EXPECT_EQ(sentBody.value("starttime").toString(), QString::number(now.addMonths(-3).toSecsSinceEpoch()));
}

TEST_F(HistoryTest, AFilterValueEqualToTheLastSendsNothingAndAFailedFilterLoadKeepsTheList) {
    answer(historyPage(1, 5, "5"));
    getData.onNext(rx::Unit());
    queryBreed.onNext("135");
    queryBreed.onNext("135");
    queryTime.onNext(BVPSHistoryRange{BVPSHistoryRange::Preset::Week, {}, {}});
    flush();
    EXPECT_EQ(historyRequests(), 3);
    // The last request is the one for the week, so finding "135" in it shows that a new filter
    // joins the earlier ones instead of replacing them.
    EXPECT_EQ(body().value("future_id").toString(), "135");
    EXPECT_EQ(body().value("starttime").toString(), QString::number(now.addDays(-7).toSecsSinceEpoch()));
    failures[BVAPI::Case::positionHistory] = rx::Error(QStringLiteral("500"));
    queryOrder.onNext({"2", ""});
    flush();
    // The five records are from the page before: a filter load replaces the list only once its
    // answer has arrived.
    EXPECT_EQ(shown.size(), 5);
    EXPECT_EQ(errors, 0) << "a filter load's failure is dropped";
    // The stored filter holds for the next load.
    failures.clear();
    otherRefresh.onNext(rx::Unit());
    flush();
    EXPECT_EQ(body().value("status").toString(), "2");
}

// The page asked for is one past the last page that arrived. The failed request for page 2
// therefore leads to page 2 again, and only its success makes page 3 next.
TEST_F(HistoryTest, PagingMovesTheCounterOnlyWhenAPageArrives) {
    answer(historyPage(1, 20, "45"));
    getData.onNext(rx::Unit());
    flush();
    failures[BVAPI::Case::positionHistory] = rx::Error(QStringLiteral("500"));
    viewModel->refreshInputs.beginFooterRefresh.onNext(rx::Unit());
    flush();
    EXPECT_EQ(body().value("page").toInt(), 2);
    EXPECT_EQ(errors, 1);
    failures.clear();
    answer(historyPage(21, 20, "45"));
    viewModel->refreshInputs.beginFooterRefresh.onNext(rx::Unit());
    flush();
    EXPECT_EQ(body().value("page").toInt(), 2) << "the failed page is asked again";
    EXPECT_EQ(shown.size(), 40);
    // The page was full and 40 of 45 records are shown, so the footer stays open for one more.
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
    // The pull replaces the 45 records with the new first page instead of adding to them, which
    // leaves 20.
    viewModel->refreshInputs.beginHeaderRefresh.onNext(rx::Unit());
    flush();
    EXPECT_EQ(body().value("page").toInt(), 1);
    EXPECT_EQ(shown.size(), 20);
    EXPECT_EQ(moveTops, 1) << "a pull does not scroll";
}

// Covers who may be deleted, how the record is found again when the answer comes, and when the
// toast appears.
TEST_F(HistoryTest, ADeleteTakesTheChosenCancelledRecordByIdAndToastsLater) {
    answer(historyPage(1, 4, "4"));  // ids 1..4, even positions closed, odd cancelled
    getData.onNext(rx::Unit());
    flush();
    deleteItem.onNext("1");  // closed: not deleted
    flush();
    EXPECT_FALSE(sentKinds().contains(BVAPI::Case::positionHistoryDelete));
    // Keeps the delete's answer back, so that the list can change between the request and its
    // completion.
    hold(BVAPI::Case::positionHistoryDelete);
    deleteItem.onNext("4");
    flush();
    // The list changes while the delete runs; the record still goes by its id.
    reset.onNext({BVPSPositionItemModel(sys::JSON(historyRecord("9", "2"))), BVPSPositionItemModel(sys::JSON(historyRecord("4", "-1")))});
    // Record 4 was at index 3 when the delete was sent and is at index 1 of the new list of two,
    // so a remembered index would miss it.
    release(BVAPI::Case::positionHistoryDelete, sys::JSON(QJsonObject()));
    flush();
    EXPECT_EQ(lastBody(BVAPI::Case::positionHistoryDelete).value("order_id").toString(), "4");
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.first().id, "9");
    // The record goes as soon as the answer is handled, but the toast waits on the scheduler's
    // virtual time and must still be missing until the 100 ms have been advanced.
    EXPECT_TRUE(toasts.isEmpty());
    time.scheduler->advanceBy(std::chrono::milliseconds(100));
    EXPECT_EQ(toasts, QStringList{sys::localized(QStringLiteral("删除成功"))});
}

TEST_F(HistoryTest, AFailedDeleteKeepsTheRecord) {
    answer(historyPage(1, 2, "2"));
    getData.onNext(rx::Unit());
    flush();
    failures[BVAPI::Case::positionHistoryDelete] = rx::Error(QStringLiteral("400"));
    // Id 2 has status "-1", so the request passes the check on the status and it is the failure
    // that keeps the record.
    deleteItem.onNext("2");
    flush();
    // Twice the 100 ms that a successful delete needs for its toast, so an empty toast list means
    // none is coming, not that it is still waiting.
    time.scheduler->advanceBy(std::chrono::milliseconds(200));
    EXPECT_EQ(shown.size(), 2);
    EXPECT_TRUE(toasts.isEmpty());
}

} // namespace

// The instrument search of the history's panel: a text's first page, paging, a choice.
#include "positions/history/BVPSHistoryBreedFilterViewModel.h"

namespace {

// The number runs on in both id and feature while the name stays the same: productPage(21, 14,
// "40") gives XAU21 to XAU34 and still announces 40.
QJsonObject productPage(int first, int count, const QString& total) {
    QJsonArray data;
    for (int i = 0; i < count; ++i)
        data.append(QJsonObject{{"id", QString::number(first + i)}, {"name", "Gold"}, {"feature", "XAU" + QString::number(first + i)}});
    return {{"total", total}, {"data", data}};
}

// Follows one search from start to end: a text loads page 1, the footer adds page 2, an empty text
// clears the rows, and a choice sets a single row and sends the query.
TEST_F(HistoryTest, TheInstrumentSearchPagesAndAChoiceLeavesOneRow) {
    BVPSHistoryBreedFilterViewModel search(services());
    rx::PublishSubject<QString> text;
    rx::PublishSubject<rx::Unit> reload;
    rx::PublishSubject<BVProductModel> chosen;
    QList<BVProductModel> rows;
    QList<std::pair<QString, QString>> queries;
    QList<BVFooterState> searchFooters;
    search.refreshOutputs.endFooterRefreshRespond.asObservable().subscribe([&](BVFooterState s) { searchFooters.append(s); }).disposed(bag);
    const auto out = search.transform({text.asObservable(), reload.asObservable(), chosen.asObservable()});
    out.list.subscribe([&](const QList<BVProductModel>& l) { rows = l; }).disposed(bag);
    out.confirmQuery.subscribe([&](const std::pair<QString, QString>& q) { queries.append(q); }).disposed(bag);
    answers[BVAPI::Case::protocolList] = sys::JSON(productPage(1, 20, "40"));
    text.onNext("eur");
    flush();
    EXPECT_EQ(lastBody(BVAPI::Case::protocolList).value("keywords").toString(), "eur");
    EXPECT_EQ(lastBody(BVAPI::Case::protocolList).value("nums").toInt(), 20);
    EXPECT_EQ(lastBody(BVAPI::Case::protocolList).value("moni").toString(), "1");
    EXPECT_EQ(rows.size(), 20);
    EXPECT_EQ(searchFooters.last(), BVFooterState::Default);
    // Page 2 brings 14 of a possible 20. The rows reach 34 of the announced 40, yet the footer
    // closes, because a short page ends the list here too.
    answers[BVAPI::Case::protocolList] = sys::JSON(productPage(21, 14, "40"));
    search.refreshInputs.beginFooterRefresh.onNext(rx::Unit());
    flush();
    EXPECT_EQ(lastBody(BVAPI::Case::protocolList).value("page").toInt(), 2);
    EXPECT_EQ(rows.size(), 34);
    EXPECT_EQ(searchFooters.last(), BVFooterState::NoMoredData);
    // Taken before the empty text, since the rows would be empty after a search without matches as
    // well; only the unchanged count shows that nothing was asked.
    const int before = int(sentKinds().count(BVAPI::Case::protocolList));
    text.onNext("");
    flush();
    EXPECT_TRUE(rows.isEmpty()) << "an empty text asks nothing";
    EXPECT_EQ(sentKinds().count(BVAPI::Case::protocolList), before);
    BVProductModel gold;
    gold.id = "114";
    gold.feature = "XAUUSD";
    // No flush follows, so the row and the query have to come out during onNext itself.
    chosen.onNext(gold);
    ASSERT_EQ(rows.size(), 1);
    // The whole list is compared, so typing, paging and clearing must have sent no query before
    // the choice. The pair is the id, then the feature.
    EXPECT_EQ(queries, (QList<std::pair<QString, QString>>{{"114", "XAUUSD"}}));
}

} // namespace
