/*
 * Checks how far a trailing swipe on a table row must go to run its action or only reveal the
 * button. The fixture feeds touches straight to the table while moving a test clock along with
 * their timestamps, so no real time passes. The row source records which rows were deleted, and
 * the tests compare that with where the row comes to rest.
 */
#include "kit/Touch.h"
#include "kit/list/TableView.h"
#include "kit/list/TableViewCell.h"
#include "kit/list/TableViewDataSource.h"
#include "rx/SharingScheduler.h"
#include "rx/TestScheduler.h"

#include <gtest/gtest.h>

using namespace kit;

namespace {

// Deleting only records the row; the count stays at 10, so the swiped row can still be looked up
// afterwards.
struct SwipeRows : TableViewDataSource, TableViewDelegate {
    bool fullSwipe = true;
    std::vector<int> deleted;
    int numberOfRows(TableView*, int) override { return 10; }
    TableViewCell* cellForRow(TableView* t, IndexPath p) override { return t->dequeueReusableCell("row", p); }
    std::vector<ContextualAction> trailingSwipeActions(TableView*, IndexPath p) override {
        ContextualAction del;
        del.style = ContextualAction::Style::Destructive;
        del.title = "Delete";
        del.performsWithFullSwipe = fullSwipe;
        // The index path is captured by value, since the handler runs after this call has
        // returned.
        del.handler = [this, p](std::function<void(bool)> done) {
            deleted.push_back(p.row);
            done(true);
        };
        return {del};
    }
};

class SwipeActionsTest : public ::testing::Test {
protected:
    std::shared_ptr<rx::TestScheduler> clock = rx::TestScheduler::make();
    // Built from clock, so it must be declared after it.
    rx::SharingScheduler::Mock mock{clock};
    View root;
    TableView* table = new TableView;
    SwipeRows rows;
    double ms = 100;

    void SetUp() override {
        root.setFrame({0, 0, 375, 812});
        root.addSubview(table);
        table->setFrame({0, 0, 375, 700});
        table->registerCell<TableViewCell>("row");
        table->setRowHeight(50);
        table->setTableDelegate(&rows);
        table->setDataSource(&rows);
    }
    // Moves the scheduler and the touch timestamps on by the same 16 ms, so that animations and
    // gesture timing agree.
    void step(QPointF p, Touch::Phase ph) {
        ms += 16;
        clock->advanceBy(std::chrono::milliseconds(16));
        Touch t;
        t.phase = ph;
        t.rootLocation = p;
        t.timestamp = ms;
        if (ph == Touch::Phase::Began) table->touchesBegan(t);
        else if (ph == Touch::Phase::Moved) table->touchesMoved(t);
        else table->touchesEnded(t);
    }
    // A slow leftward drag on the row at `y` from x 360 to `toX`, then let go.
    void swipe(double y, double toX) {
        step({360, y}, Touch::Phase::Began);
        for (double x = 340; x >= toX; x -= 10) step({x, y}, Touch::Phase::Moved);
        // Four moves on the spot add 64 ms without travel, so the finger is at rest when it lets
        // go.
        for (int i = 0; i < 4; ++i) step({toX, y}, Touch::Phase::Moved);
        step({toX, y}, Touch::Phase::Ended);
    }
};

} // namespace

TEST_F(SwipeActionsTest, AFullSwipeRunsTheFirstActionAndAShortOneOnlyOpens) {
    // With rows 50 high, y 125 falls in row 2, and y 175 further down in row 3.
    swipe(125, 60);  // 300 of 375 points
    EXPECT_EQ(rows.deleted, std::vector<int>{2});
    EXPECT_EQ(table->cellForRow({0, 2})->presentationFrame().left(), 0);

    swipe(175, 250);  // past half the button: stays open, nothing runs
    EXPECT_EQ(rows.deleted.size(), 1u);
    // The drag covered 110 points, yet the row rests at -74. The clock is not advanced after the
    // release, so the row must already be there.
    EXPECT_EQ(table->cellForRow({0, 3})->presentationFrame().left(), -74);
}

TEST_F(SwipeActionsTest, WithoutAFullSwipeTheRowStopsAtItsButtons) {
    // Read each time the table asks for the actions, so it has to be set before the swipe starts.
    rows.fullSwipe = false;
    swipe(125, 60);
    EXPECT_TRUE(rows.deleted.empty());
    EXPECT_EQ(table->cellForRow({0, 2})->presentationFrame().left(), -74);
}
