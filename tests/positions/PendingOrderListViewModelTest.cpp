// The pending-order list view model: the store's rows, live side prices by quote code, edit
// preparation and one cancellation per confirmation.
#include "PositionsFixture.h"
#include "foundation/models/trade/BVPSPositionItemModel.h"
#include "positions/pending/BVEntrustOrderViewModel.h"
#include "rx/BehaviorRelay.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "socket/endpoints/BVSocketEndpoints.h"
#include "sys/JSON.h"

namespace {

using bvtest::positionOrder;

// Feeds the pending-order list from the position store, the quotes and the edit and delete taps,
// and records the lists, reloads, cell updates and edit data that come out. SetUp() subscribes and
// flushes, so a test starts after the first empty list and its reload. publish() and quote() flush
// too, whereas sendQuote() alone leaves the quote waiting, which the ordering test relies on.
// Quotes change the rows shown but not the store; a finished cancellation replaces the store's
// list.
struct PendingListTest : bvtest::PositionsFixture {
    std::unique_ptr<BVEntrustOrderViewModel> viewModel;
    rx::PublishSubject<int> edit;
    rx::PublishSubject<QString> remove;
    QList<QList<BVPSPositionItemModel>> lists;
    QList<BVEntrustOrderViewModel::Update> updates;
    QList<BVEntrustOrderViewModel::EditData> edits;
    int reloads = 0;
    rx::DisposeBag bag;

    void SetUp() override {
        PositionsFixture::SetUp();
        // Set before the view model exists; the delete and reload requests are expected to carry
        // this "1" as "moni".
        account.demoAccount().accept("1");
        viewModel = std::make_unique<BVEntrustOrderViewModel>(services());
        const auto output = viewModel->transform({edit.asObservable(), remove.asObservable()});
        output.list.subscribe([this](const QList<BVPSPositionItemModel>& l) { lists.append(l); }).disposed(bag);
        output.reloadData.subscribe([this](const rx::Unit&) { ++reloads; }).disposed(bag);
        output.updateItemCell.subscribe([this](const BVEntrustOrderViewModel::Update& u) { updates.append(u); }).disposed(bag);
        output.pushEdit.subscribe([this](const BVEntrustOrderViewModel::EditData& e) { edits.append(e); }).disposed(bag);
        flush();
    }
    void TearDown() override { bag = rx::DisposeBag(); }
    void publish(const QJsonArray& rows) {
        QList<BVPSPositionItemModel> list;
        for (const sys::JSON& row : sys::JSON(rows).arrayValue()) list.append(BVPSPositionItemModel(row));
        positions.entrustOrderList().accept(list);
        flush();
    }
    void quote(const QString& quoteCode, double buy, double sale) {
        sendQuote(quoteCode, buy, sale);
        flush();
    }
    // Two pending orders of instrument 7 and one of instrument 8.
    void publishThree() {
        // Instrument 7 sits at indexes 0 and 2, a buy and a sell, so its quote has to skip the row
        // between them.
        publish({positionOrder("P1", "7", "1", "1", 1.1), positionOrder("P2", "8", "2", "2", 50),
                  positionOrder("P3", "7", "2", "0.5", 1.3)});
    }
};

// Store lists and quotes are taken in the order they came: a quote that came after a new list
// reprices that list, also while an earlier quote still waits on the list queue.
TEST_F(PendingListTest, AQuoteAfterANewListRepricesTheNewList) {
    publishThree();
    const QList<BVPSPositionItemModel> rows = positions.entrustOrderList().value();
    // Nothing is flushed until all three are sent, so this quote is still queued when the list and
    // the second quote come. Taking the list last would bring back the store's prices; losing the
    // second quote would leave 1.3 or less.
    sendQuote("Q7", 1.3, 1.29);
    positions.entrustOrderList().accept(rows);
    sendQuote("Q7", 1.4, 1.39);
    flush();
    ASSERT_EQ(lists.last().size(), 3);
    EXPECT_EQ(lists.last().at(0).buyPrice, 1.4);
    EXPECT_EQ(lists.last().at(2).sellPrice, 1.39);
    ASSERT_FALSE(updates.isEmpty());
    EXPECT_EQ(updates.last().row.buyPrice, 1.4);
}

TEST_F(PendingListTest, AnEmptyStoreGivesAnEmptyListOneReloadAndIgnoresQuotes) {
    ASSERT_FALSE(lists.isEmpty());
    EXPECT_TRUE(lists.last().isEmpty());
    // Comes from the flush in SetUp(): an empty store still causes one reload.
    EXPECT_EQ(reloads, 1);
    const qsizetype before = lists.size();
    // No row can match, so not even an unchanged list goes out.
    quote("Q7", 1, 1);
    EXPECT_EQ(lists.size(), before);
    EXPECT_TRUE(updates.isEmpty());
}

TEST_F(PendingListTest, AQuoteSetsTheSidePricesOfEveryRowOfItsCodeListOnceCellsEach) {
    publishThree();
    const qsizetype before = lists.size();
    quote("Q9", 1, 1);
    quote("7", 1, 1);  // a row's instrument code alone is not its quote code
    EXPECT_EQ(lists.size(), before);
    quote("Q7", 1.2, 1.19);
    ASSERT_EQ(lists.size(), before + 1) << "the list once";
    ASSERT_EQ(updates.size(), 2) << "each matching row once";
    EXPECT_EQ(updates.at(0).index, 0);
    EXPECT_EQ(updates.at(1).index, 2);
    EXPECT_EQ(updates.at(1).row.buyPrice, 1.2);
    EXPECT_EQ(updates.at(1).row.sellPrice, 1.19);
    EXPECT_EQ(lists.last().at(1).buyPrice, 0) << "the other instrument keeps its prices";
    // The store's next list brings back its own prices until the next quote.
    publishThree();
    // The row showed 1.2 a moment ago. The stored row has 0, so the quote was laid over the shown
    // rows and not kept.
    EXPECT_EQ(lists.last().at(0).buyPrice, 0);
}

// A cell or a reload reads the list: the list goes out first.
TEST_F(PendingListTest, TheListIsOutBeforeTheReloadAndTheRowsItChanged) {
    BVEntrustOrderViewModel second(services());
    const auto output = second.transform({rx::never<int>(), rx::never<QString>()});
    QList<BVPSPositionItemModel> shown;
    QList<qsizetype> rowsAtReload;
    QList<double> pricesAtUpdate;
    rx::DisposeBag watching;
    output.reloadData.subscribe([&](const rx::Unit&) { rowsAtReload.append(shown.size()); }).disposed(watching);
    output.updateItemCell.subscribe([&](const BVEntrustOrderViewModel::Update& u) { pricesAtUpdate.append(shown.at(u.index).buyPrice); })
        .disposed(watching);
    // Subscribed last, so being served first cannot come from the order of subscription; the view
    // model has to send the list ahead of the other two.
    output.list.subscribe([&](const QList<BVPSPositionItemModel>& rows) { shown = rows; }).disposed(watching);
    flush();
    publishThree();
    quote("Q7", 1.2, 1.19);
    // No rows at the start, three after publishing. The quote adds no reload, just updates for
    // rows 0 and 2, both already at 1.2 in the list shown.
    EXPECT_EQ(rowsAtReload, (QList<qsizetype>{0, 3}));
    EXPECT_EQ(pricesAtUpdate, (QList<double>{1.2, 1.2}));
}

TEST_F(PendingListTest, TheLatestEditTapOpensTheChangeScreenWithBothAnswers) {
    publishThree();
    requests->answers[BVCase::tradeNeedInfo] = sys::JSON(QJsonObject{{"id", "8"}, {"unit_price", "0.01"}});
    requests->answers[BVCase::tradeMarginAlertLevel] = sys::JSON(QJsonObject{{"bzj_rate", "50"}, {"tips_rate", "100"}});
    requests->hold(BVCase::tradeNeedInfo);
    // Three taps without a flush between them, the last pointing past the three rows. None of them
    // may open the change screen, even once the held answer is released.
    edit.onNext(0);
    edit.onNext(1);
    edit.onNext(7);  // gone
    flush();
    requests->release(BVCase::tradeNeedInfo, sys::JSON(QJsonObject{{"id", "8"}}));
    flush();
    EXPECT_TRUE(edits.isEmpty()) << "the first tap's answers are dropped";
    // A tap on its own does open the screen, here for order P2, whose instrument 8 goes out as
    // "future_id".
    edit.onNext(1);
    flush();
    ASSERT_EQ(edits.size(), 1);
    EXPECT_EQ(edits.first().order.ordersn, "P2");
    EXPECT_EQ(requests->lastBody(BVCase::tradeNeedInfo).value("future_id").toString(), "8");
    EXPECT_EQ(edits.first().marginLevel.tipsRate, "100");
    // The change screen gets the stored row, with its own prices rather than the quotes laid over it.
    quote("Q8", 60, 59);
    edit.onNext(1);
    flush();
    ASSERT_EQ(edits.size(), 2);
    EXPECT_EQ(lists.last().at(1).buyPrice, 60) << "the list shows the quote";
    EXPECT_EQ(edits.last().order.buyPrice, positions.entrustOrderList().value().at(1).buyPrice);
    // Backs up the check above: had the quote reached the store, both sides would be 60 and still
    // equal.
    EXPECT_NE(edits.last().order.buyPrice, 60);
}

TEST_F(PendingListTest, OneCancellationPerConfirmationThenTheReloadedListIsStored) {
    publishThree();
    requests->hold(BVCase::entrustOrderDelete);
    remove.onNext("id-P2");
    remove.onNext("id-P2");  // a second confirmation while the first runs
    flush();
    EXPECT_EQ(requests->kinds().count(BVCase::entrustOrderDelete), 1);
    EXPECT_EQ(requests->lastBody(BVCase::entrustOrderDelete).value("order_id").toString(), "id-P2");
    EXPECT_EQ(requests->lastBody(BVCase::entrustOrderDelete).value("moni").toString(), "1");
    // Set before the release, because the reload follows the answer to the cancellation. Its
    // single row tells the reloaded list from the old three.
    requests->answers[BVCase::entrustOrderList] = sys::JSON(QJsonArray{positionOrder("P1", "7", "1", "1", 1.1)});
    // Any answer the client hands on counts, whatever its envelope code says.
    requests->release(BVCase::entrustOrderDelete, sys::JSON(QJsonObject{{"code", 0}}));
    flush();
    // The reload names no instrument, although the cancelled order belonged to 8.
    EXPECT_EQ(requests->lastBody(BVCase::entrustOrderList).value("future_id").toString(), "");
    EXPECT_EQ(requests->lastBody(BVCase::entrustOrderList).value("moni").toString(), "1");
    ASSERT_EQ(positions.entrustOrderList().value().size(), 1);
    // One completion for two confirmations, as the second never became a request.
    EXPECT_EQ(closeCompletions, 1);
    EXPECT_FALSE(viewModel->isCancelling());
    EXPECT_EQ(lists.last().size(), 1);
}

TEST_F(PendingListTest, AFailedCancellationLeavesTheStoreAndAllowsTheNext) {
    publishThree();
    requests->failures[BVCase::entrustOrderDelete] = rx::Error(QStringLiteral("500"));
    remove.onNext("id-P1");
    flush();
    // A failure ends the run before the reload, so the store keeps its three rows.
    EXPECT_FALSE(requests->kinds().contains(BVCase::entrustOrderList));
    EXPECT_EQ(positions.entrustOrderList().value().size(), 3);
    requests->failures.clear();
    // Gets through only if the failure cleared the running state. The count of two is the failed
    // request and this one, and only this one completes.
    remove.onNext("id-P1");
    flush();
    EXPECT_EQ(requests->kinds().count(BVCase::entrustOrderDelete), 2);
    EXPECT_EQ(closeCompletions, 1);
}

} // namespace
