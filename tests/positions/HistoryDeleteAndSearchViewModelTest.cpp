// The position history's delete of a cancelled record, and the instrument search of its panel: a
// text's first page, paging, a choice.
#include "HistoryFixture.h"
#include "base/model/BVListRefresh.h"
#include "positions/endpoints/BVPositionsEndpoints.h"
#include "positions/history/BVPSHistoryBreedFilterViewModel.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "sys/JSON.h"
#include "sys/Localization.h"

namespace {

using bvtest::HistoryTest;
using bvtest::historyPage;
using bvtest::historyRecord;

// The closed record goes first to show that a refused delete sends no request at all, not merely
// that the row survives. The cancelled one then follows the request, the answer, the list and the
// toast in that order.
TEST_F(HistoryTest, ADeleteTakesTheChosenCancelledRecordByIdAndToastsLater) {
    answer(historyPage(1, 4, "4"));  // ids 1..4, even positions closed, odd cancelled
    getData.onNext(rx::Unit());
    flush();
    // Positions count from zero: id 1 sits at position 0 and is closed, id 4 at position 3 and is
    // cancelled.
    deleteItem.onNext("1");  // closed: not deleted
    flush();
    EXPECT_FALSE(requests->kinds().contains(BVCase::positionHistoryDelete));
    // The answer is held back so that the list can change between request and answer. Without the
    // hold, the flush would finish the delete against the old list. Record 4 then moves from index
    // 3 to index 1 of two, so a remembered index would miss it.
    requests->hold(BVCase::positionHistoryDelete);
    deleteItem.onNext("4");
    flush();
    // The list changes while the delete runs; the record still goes by its id.
    reset.onNext({BVPSPositionItemModel(sys::JSON(historyRecord("9", "2"))), BVPSPositionItemModel(sys::JSON(historyRecord("4", "-1")))});
    requests->release(BVCase::positionHistoryDelete, sys::JSON(QJsonObject()));
    flush();
    EXPECT_EQ(requests->lastBody(BVCase::positionHistoryDelete).value("order_id").toString(), "4");
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.first().id, "9");
    EXPECT_TRUE(toast->texts().isEmpty());
    // The toast runs on the virtual clock: none is there once the row is gone, and it appears
    // within the next 100 ms.
    time.scheduler->advanceBy(std::chrono::milliseconds(100));
    EXPECT_EQ(toast->texts(), QStringList{sys::localized(QStringLiteral("删除成功"))});
}

TEST_F(HistoryTest, AFailedDeleteKeepsTheRecord) {
    answer(historyPage(1, 2, "2"));
    getData.onNext(rx::Unit());
    flush();
    requests->failures[BVCase::positionHistoryDelete] = rx::Error(QStringLiteral("400"));
    deleteItem.onNext("2");
    flush();
    // Twice the time the success toast needs, so a toast sent by mistake would have shown by now.
    time.scheduler->advanceBy(std::chrono::milliseconds(200));
    EXPECT_EQ(shown.size(), 2);
    EXPECT_TRUE(toast->texts().isEmpty());
}

// Ids run from first to first + count - 1, and total is passed on as given, whatever the count:
// productPage(21, 14, "40") holds ids 21 to 34 and still reports 40.
QJsonObject productPage(int first, int count, const QString& total) {
    QJsonArray data;
    for (int i = 0; i < count; ++i)
        data.append(QJsonObject{{"id", QString::number(first + i)}, {"name", "Gold"}, {"feature", "XAU" + QString::number(first + i)}});
    return {{"total", total}, {"data", data}};
}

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
    requests->answers[BVCase::protocolList] = sys::JSON(productPage(1, 20, "40"));
    text.onNext("eur");
    flush();
    EXPECT_EQ(requests->lastBody(BVCase::protocolList).value("keywords").toString(), "eur");
    EXPECT_EQ(requests->lastBody(BVCase::protocolList).value("nums").toInt(), 20);
    EXPECT_EQ(requests->lastBody(BVCase::protocolList).value("moni").toString(), "1");
    EXPECT_EQ(rows.size(), 20);
    EXPECT_EQ(searchFooters.last(), BVFooterState::Default);
    requests->answers[BVCase::protocolList] = sys::JSON(productPage(21, 14, "40"));
    search.refreshInputs.beginFooterRefresh.onNext(rx::Unit());
    flush();
    EXPECT_EQ(requests->lastBody(BVCase::protocolList).value("page").toInt(), 2);
    EXPECT_EQ(rows.size(), 34);
    // Only 34 of the reported 40 rows are loaded, yet the footer ends: the short page, 14 rows
    // where 20 were asked for, decides it, not the total.
    EXPECT_EQ(searchFooters.last(), BVFooterState::NoMoredData);
    // Counted before the text is cleared, so that a request sent for the empty text would show as
    // a difference.
    const int before = int(requests->kinds().count(BVCase::protocolList));
    text.onNext("");
    flush();
    EXPECT_TRUE(rows.isEmpty()) << "an empty text asks nothing";
    EXPECT_EQ(requests->kinds().count(BVCase::protocolList), before);
    // This product was in no loaded page and the list is empty by now, so the single row can only
    // come from the choice itself. It arrives without a flush, and the query pair holds the id
    // first, then the feature.
    BVProductModel gold;
    gold.id = "114";
    gold.feature = "XAUUSD";
    chosen.onNext(gold);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(queries, (QList<std::pair<QString, QString>>{{"114", "XAUUSD"}}));
}

} // namespace
