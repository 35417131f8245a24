// The watchlist edit view model: marks, removal and the save sequence.
#include "network/BVAPI.h"
#include "rx/Rx.h"
#include "support/FakeRequests.h"
#include "sys/JSON.h"
#include "trade/watchlist/BVTradeEditViewModel.h"

#include <gtest/gtest.h>

namespace {

QList<BVProductModel> editRows(const QStringList& ids) {
    QList<BVProductModel> rows;
    for (const QString& id : ids) {
        BVProductModel row;
        row.id = id;
        rows.append(row);
    }
    return rows;
}

// Members are initialised in declaration order, so requests has to stay above viewModel, which is
// built from it. The fake's callback holds a plain this pointer and reads sent, failing and
// heldSort at the time of each request, so a test can change the answers between saves.
struct WatchlistEditFixture : testing::Test {
    QStringList sent;  // "case futures_id"
    QStringList failing;  // cases that fail
    rx::PublishSubject<sys::JSON>* heldSort = nullptr;  // the sort's answer, when the test holds it
    std::shared_ptr<bvtest::FakeRequests> requests = [this] {
        auto fake = std::make_shared<bvtest::FakeRequests>();
        fake->respond = [this](const BVAPI& api) {
            // Recorded before the outcome is chosen, so a request that fails still shows up in
            // sent.
            sent.append(api.caseName() + " " + api.body()->value("futures_id").toString());
            if (failing.contains(api.caseName())) return std::optional(rx::Single<sys::JSON>::error(rx::Error{"", 500, "down", {}}));
            if (heldSort && api.caseName() == "sortUserProduct") return std::optional(heldSort->asObservable().take(1).asSingle());
            // Answers at once with a JSON null, which lets the tests check results straight after
            // save.accept.
            return std::optional(rx::Single<sys::JSON>::just(sys::JSON(QJsonValue())));
        };
        return fake;
    }();
    BVTradeEditViewModel viewModel{requests};
    // Replays its current value to a new subscriber, so the view model receives A to D while SetUp
    // is still binding.
    rx::BehaviorRelay<QList<BVProductModel>> data{editRows({"A", "B", "C", "D"})};
    rx::PublishRelay<bool> selectAll;
    rx::PublishRelay<rx::Unit> remove, save;
    rx::DisposeBag bag;
    bool hasChange = false, allSelected = false, anySelected = false, noData = false;
    QList<QStringList> lists;
    int saved = 0;

    void SetUp() override {
        // The first argument is the id order that later lists are compared with; the second is the
        // live list of rows.
        const auto output = viewModel.transform({rx::just(QStringList{"A", "B", "C", "D"}), data.asObservable(),
                                                 selectAll.asObservable(), remove.asObservable(), save.asObservable()});
        bag.insert(output.hasChange.subscribe([this](bool v) { hasChange = v; }));
        bag.insert(output.isAllSelected.subscribe([this](bool v) { allSelected = v; }));
        bag.insert(output.isAnySelected.subscribe([this](bool v) { anySelected = v; }));
        bag.insert(output.noData.subscribe([this](bool v) { noData = v; }));
        bag.insert(output.confirmSuccess.subscribe([this](const rx::Unit&) { ++saved; }));
        bag.insert(output.list.subscribe([this](const QList<BVProductModel>& rows) {
            // Without SkipEmptyParts an empty list would be recorded as one empty id instead of no
            // ids.
            lists.append(joinedIds(rows).split(',', Qt::SkipEmptyParts));
            current = rows;
        }));
        // The list output stays silent at binding, so the first removeRows needs its rows from
        // here. Later emissions replace current, but nothing feeds them back into data.
        current = data.value();
    }
    QList<BVProductModel> current;
    // Marks the rows with these ids, as taps on the rows do, then deletes them.
    void removeRows(const QStringList& ids) {
        // Overwrites the mark on every row, so marks left from an earlier call do not survive.
        for (BVProductModel& row : current) row.isSelect = ids.contains(row.id);
        data.accept(current);
        remove.accept(rx::Unit{});
    }
};

TEST_F(WatchlistEditFixture, ChangesAreOrderAndMembershipNotMarks) {
    EXPECT_FALSE(hasChange);
    EXPECT_TRUE(lists.isEmpty()) << "the list at binding is not handed back";
    // Same four ids in another order: order alone counts as a change.
    data.accept(editRows({"B", "A", "C", "D"}));
    EXPECT_TRUE(hasChange);
    data.accept(editRows({"A", "B", "C", "D"}));
    EXPECT_FALSE(hasChange) << "moving a row away and back is no change";
    // Changes marks only; ids and order stay as they were at binding, so hasChange must remain
    // false.
    selectAll.accept(true);
    EXPECT_TRUE(allSelected);
    EXPECT_TRUE(anySelected);
    EXPECT_FALSE(hasChange);
    selectAll.accept(false);
    EXPECT_FALSE(anySelected);
}

TEST_F(WatchlistEditFixture, SaveSequences) {
    // Removing A, later B, then saving: one delete in removal order, then the rest's order.
    removeRows({"A"});
    // Works on the B, C, D handed back after the first removal. The view model has to remember A
    // by itself until the save.
    removeRows({"B"});
    EXPECT_EQ(lists.last(), (QStringList{"C", "D"}));
    EXPECT_TRUE(hasChange);
    save.accept(rx::Unit{});
    EXPECT_EQ(sent, (QStringList{"deleteUserProduct A,B", "sortUserProduct C,D"}));
    EXPECT_EQ(saved, 1);

    // A reorder alone sends only the sort.
    sent.clear();
    // The earlier save succeeded, so A and B are no longer pending and no delete goes out with
    // this order.
    data.accept(editRows({"D", "C"}));
    save.accept(rx::Unit{});
    EXPECT_EQ(sent, (QStringList{"sortUserProduct D,C"}));

    // Everything removed: the delete of all, then an empty order.
    sent.clear();
    // Nothing is pushed into data here, so remove acts on marks the view model set itself. The
    // deleted ids follow the list's present order, D then C.
    selectAll.accept(true);
    remove.accept(rx::Unit{});
    EXPECT_TRUE(noData);
    EXPECT_TRUE(allSelected) << "an empty list counts as all marked";
    save.accept(rx::Unit{});
    // The trailing space is the separator written by the fake, followed by an empty futures_id.
    EXPECT_EQ(sent, (QStringList{"deleteUserProduct D,C", "sortUserProduct "}));
    EXPECT_EQ(saved, 3);
}

TEST_F(WatchlistEditFixture, AFailedSaveKeepsTheEditsAndNeverDeletesTwice) {
    removeRows({"B"});
    failing = {"deleteUserProduct"};
    // The two requests form a chain: the sort waits for the delete to succeed. B stays pending
    // after the failure, which the next save shows by sending it again.
    save.accept(rx::Unit{});
    EXPECT_EQ(sent, (QStringList{"deleteUserProduct B"})) << "no sort after a failed delete";
    EXPECT_EQ(saved, 0);
    EXPECT_TRUE(hasChange);

    sent.clear();
    // Replaces the whole list, so the delete now succeeds and only the sort fails. The save as a
    // whole still does not count as done.
    failing = {"sortUserProduct"};
    save.accept(rx::Unit{});
    EXPECT_EQ(sent, (QStringList{"deleteUserProduct B", "sortUserProduct A,C,D"}));
    EXPECT_EQ(saved, 0);

    sent.clear();
    failing.clear();
    // Progress is kept per step: B was dropped from the pending deletes once its request
    // succeeded, while the order still has to be sent.
    save.accept(rx::Unit{});
    EXPECT_EQ(sent, (QStringList{"sortUserProduct A,C,D"})) << "the delete that succeeded is not sent again";
    EXPECT_EQ(saved, 1);
}

// A save is a write: asked for again while one runs, it sends nothing; the first one completes.
TEST_F(WatchlistEditFixture, ASaveAskedForWhileOneRunsIsDropped) {
    rx::PublishSubject<sys::JSON> sortAnswer;
    // Borrowed pointer to a local. It has to be set before the save, since the fake picks its
    // answer when the request arrives.
    heldSort = &sortAnswer;
    data.accept(editRows({"B", "A", "C", "D"}));
    save.accept(rx::Unit{});
    // Arrives while the first sort is unanswered, so a single entry in sent shows that no second
    // request was made.
    save.accept(rx::Unit{});
    EXPECT_EQ(sent, (QStringList{"sortUserProduct B,A,C,D"}));
    // One value is enough to finish the request, because the fake ends the held answer with
    // take(1).
    sortAnswer.onNext(sys::JSON(QJsonValue()));
    EXPECT_EQ(saved, 1);
}

} // namespace
