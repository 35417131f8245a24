#include "kit/text/Label.h"
#include "kit/Touch.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/list/TableView.h"
#include "kit/list/TableViewCell.h"
#include "kit/list/TableViewDataSource.h"
#include "rx/SharingScheduler.h"
#include "rx/TestScheduler.h"

#include <QCoreApplication>
#include <functional>

#include <gtest/gtest.h>

using namespace kit;

namespace {

class TwoLineCell : public TableViewCell {
public:
    explicit TwoLineCell(const QString& id) : TableViewCell(id) {
        title = new Label;
        detail = new Label;
        detail->setNumberOfLines(0);
        contentView()->addSubview(title);
        contentView()->addSubview(detail);
        title->makeConstraints([](ConstraintMaker& m) {
            m.top().equalToSuperview().offset(10);
            m.leading().trailing().equalToSuperview().inset(16);
        });
        detail->makeConstraints([&](ConstraintMaker& m) {
            m.top().equalTo(title->anchors().bottom()).offset(4);
            m.leading().trailing().equalToSuperview().inset(16);
            m.bottom().equalToSuperview().offset(-10);
        });
    }
    void prepareForReuse() override { ++reuses; }
    Label* title;
    Label* detail;
    int reuses = 0;
};

struct Rows : TableViewDataSource, TableViewDelegate {
    std::vector<std::vector<QString>> sections{{}};
    std::vector<IndexPath> selectedRows;
    std::vector<std::pair<IndexPath, IndexPath>> moves;
    int numberOfSections(TableView*) override { return int(sections.size()); }
    int numberOfRows(TableView*, int s) override { return int(sections[size_t(s)].size()); }
    TableViewCell* cellForRow(TableView* t, IndexPath p) override {
        auto* c = static_cast<TwoLineCell*>(t->dequeueReusableCell("row", p));
        c->title->setText(sections[size_t(p.section)][size_t(p.row)]);
        c->detail->setText(p.row % 3 == 0 ? QStringLiteral("a detail long enough to wrap onto a second line "
                                                           "and even a third when the table is narrow")
                                          : QStringLiteral("short"));
        return c;
    }
    void didSelectRow(TableView*, IndexPath p) override { selectedRows.push_back(p); }
    bool canMoveRow(TableView*, IndexPath) override { return true; }
    void moveRow(TableView*, IndexPath from, IndexPath to) override {
        moves.push_back({from, to});
        auto& rows = sections[size_t(from.section)];
        QString v = rows[size_t(from.row)];
        rows.erase(rows.begin() + from.row);
        rows.insert(rows.begin() + to.row, v);
    }
};

class TableViewTest : public ::testing::Test {
protected:
    std::shared_ptr<rx::TestScheduler> clock = rx::TestScheduler::make();
    rx::SharingScheduler::Mock mock{clock};
    View root;
    TableView* table = new TableView;
    Rows rows;

    void SetUp() override {
        root.setFrame({0, 0, 375, 812});
        root.addSubview(table);
        table->setFrame({0, 0, 375, 700});
        table->registerCell<TwoLineCell>("row");
        table->setRowHeight(50);
    }
    void fill(int n, int section = 0) {
        rows.sections[size_t(section)].clear();
        for (int i = 0; i < n; ++i) rows.sections[size_t(section)].push_back(QString("row %1").arg(i));
    }
    void attach() {
        table->setTableDelegate(&rows);
        table->setDataSource(&rows);
    }
    Touch touchAt(QPointF p, Touch::Phase ph, double ms) {
        Touch t;
        t.phase = ph;
        t.rootLocation = p;
        t.timestamp = ms;
        return t;
    }
};

} // namespace

TEST_F(TableViewTest, ScrollingTenThousandRowsReusesABoundedNumberOfCells) {
    fill(10000);
    attach();
    EXPECT_EQ(table->contentSize().height(), 500000);
    EXPECT_EQ(table->visibleCells().size(), 14u);
    const int first = table->cellsCreated();
    for (double y = 0; y < 499000; y += 37) table->setContentOffset({0, y});
    EXPECT_LE(table->cellsCreated(), first + 2);
    EXPECT_LE(table->cellsAlive(), 15 + 4);
    // The visible rows are the ones under the viewport, each in a cell at its row's frame.
    table->setContentOffset({0, 250010});
    const auto paths = table->indexPathsForVisibleRows();
    ASSERT_FALSE(paths.empty());
    EXPECT_EQ(paths.front().row, 5000);
    EXPECT_EQ(paths.back().row, 5014);
    auto* cell = static_cast<TwoLineCell*>(table->cellForRow({0, 5003}));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->title->text(), "row 5003");
    EXPECT_EQ(cell->frame(), QRectF(0, 250150, 375, 50));
    EXPECT_GT(cell->reuses, 0);
}

// A jump past every row on screen shows the new rows in the cells that left, making none.
TEST_F(TableViewTest, AJumpOfAWholeScreenReusesEveryCellThatLeft) {
    fill(1000);
    attach();
    const int made = table->cellsCreated();
    for (int page = 1; page <= 5; ++page) table->setContentOffset({0, page * 800.0});
    EXPECT_EQ(table->cellsCreated(), made);
    EXPECT_LE(table->cellsAlive(), int(table->visibleCells().size()) + 4);
    auto* cell = static_cast<TwoLineCell*>(table->cellForRow({0, 80}));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->title->text(), "row 80");
}

// Rows of two kinds in runs longer than a screen: a jump from a run of one kind to the other keeps
// the cells of the first for its next run, so that scrolling through again makes none anew.
TEST_F(TableViewTest, JumpsBetweenRunsOfTwoKindsMakeNoCellAnew) {
    struct TwoKinds : Rows {
        TableViewCell* cellForRow(TableView* t, IndexPath p) override {
            auto* c = static_cast<TwoLineCell*>(t->dequeueReusableCell((p.row / 20) % 2 ? "wide" : "row", p));
            c->title->setText(sections[size_t(p.section)][size_t(p.row)]);
            return c;
        }
    } kinds;
    for (int i = 0; i < 200; ++i) kinds.sections[0].push_back(QString("row %1").arg(i));
    table->registerCell<TwoLineCell>("wide");
    table->setDataSource(&kinds);
    const struct Detach {
        TableView* table;
        ~Detach() { table->setDataSource(nullptr); }
    } detach{table};
    root.layoutIfNeeded();
    const auto scrollThrough = [&] {
        for (double y = 0; y < 200 * 50 - 700; y += 1000) table->setContentOffset({0, y});
        table->setContentOffset({0, 0});
    };
    scrollThrough();
    const int made = table->cellsCreated();
    scrollThrough();
    EXPECT_EQ(table->cellsCreated(), made);
    EXPECT_LE(table->cellsAlive(), 2 * (14 + 1));
    auto* cell = static_cast<TwoLineCell*>(table->cellForRow({0, 0}));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->title->text(), "row 0");
    EXPECT_EQ(cell->reuseIdentifier(), "row");
}

// A header set while the table has no width yet (a screen's table made before its layout) spans
// the table once it is laid out at its width, and follows a later width; the rows start under it.
TEST_F(TableViewTest, AHeaderSetBeforeTheTableHasItsWidthSpansTheTable) {
    auto* early = new TableView;
    root.addSubview(early);
    early->registerCell<TwoLineCell>("row");
    early->setRowHeight(50);
    auto* header = new View;
    header->setFrame({0, 0, 375, 120});
    early->setTableHeaderView(header);
    EXPECT_EQ(header->frame().width(), 0) << "the table's width at the time";
    early->setFrame({0, 0, 375, 700});
    fill(3);
    early->setDataSource(&rows);
    early->layoutIfNeeded();
    EXPECT_EQ(header->frame(), QRectF(0, 0, 375, 120));
    ASSERT_NE(early->cellForRow({0, 0}), nullptr);
    EXPECT_EQ(early->cellForRow({0, 0})->frame().top(), 120);
    early->setFrame({0, 0, 320, 700});
    early->layoutIfNeeded();
    EXPECT_EQ(header->frame(), QRectF(0, 0, 320, 120));
    early->setDataSource(nullptr);
}

// A header that hands itself back to its table from its own layout, to report its height (as
// the account page's header does), is laid out once and then rests: handing back the header the
// table already has asks for no new layout of it, so the window does not lay out every turn.
TEST_F(TableViewTest, AHeaderHandedBackFromItsOwnLayoutComesToRest) {
    struct ReportingHeader : View {
        int passes = 0;
        std::function<void()> report;
        void layoutSubviews() override {
            View::layoutSubviews();
            ++passes;
            if (report) report();
        }
    };
    auto* header = new ReportingHeader;
    header->setFrame({0, 0, 375, 120});
    header->report = [this, header] { table->setTableHeaderView(header); };
    table->setTableHeaderView(header);
    fill(3);
    attach();
    const auto turn = [this] {
        QCoreApplication::sendPostedEvents();
        root.layoutIfNeeded();
    };
    for (int i = 0; i < 3; ++i) turn();
    const int settled = header->passes;
    EXPECT_GT(settled, 0);
    for (int i = 0; i < 5; ++i) turn();
    EXPECT_EQ(header->passes, settled);
    EXPECT_EQ(table->cellForRow({0, 0})->frame().top(), 120);
    header->report = nullptr;
}

TEST_F(TableViewTest, AReloadShowsTheNewRowsInTheCellsItHadAndKeepsOnlyAFewSpares) {
    fill(100);
    attach();
    const int made = table->cellsCreated();
    for (auto& title : rows.sections[0]) title.prepend(QStringLiteral("new "));
    table->reloadData();
    EXPECT_EQ(table->cellsCreated(), made);
    EXPECT_EQ(static_cast<TwoLineCell*>(table->cellForRow({0, 0}))->title->text(), "new row 0");
    EXPECT_EQ(static_cast<TwoLineCell*>(table->cellForRow({0, 13}))->title->text(), "new row 13");
    // Fewer rows than cells: those left over beyond the spares go.
    fill(2);
    table->reloadData();
    EXPECT_EQ(table->visibleCells().size(), 2u);
    EXPECT_LE(table->cellsAlive(), 2 + 4);
}

TEST_F(TableViewTest, SelfSizingRowsTakeTheHeightOfTheirContent) {
    fill(30);
    table->setRowHeight(TableView::automaticDimension);
    table->setEstimatedRowHeight(100);
    attach();
    const double wrapped = table->rectForRow({0, 0}).height();
    const double single = table->rectForRow({0, 1}).height();
    EXPECT_GT(single, 30); // two lines of text and the paddings
    EXPECT_LT(single, 80);
    EXPECT_GT(wrapped, single + 10);
    EXPECT_EQ(table->rectForRow({0, 1}).top(), wrapped);
    // Rows not yet shown keep their estimate until they come into view.
    EXPECT_EQ(table->rectForRow({0, 29}).height(), 100);
    table->scrollToRow({0, 29}, ScrollPosition::Bottom, false);
    EXPECT_LT(table->rectForRow({0, 29}).height(), 100);
    EXPECT_NE(table->cellForRow({0, 29}), nullptr);
}

TEST_F(TableViewTest, InsertsAndDeletesFollowRowsAndAnimate) {
    fill(20);
    attach();
    table->selectRow(IndexPath{0, 5}, false);
    auto* cellOf5 = table->cellForRow({0, 5});
    rows.sections[0].erase(rows.sections[0].begin() + 1, rows.sections[0].begin() + 3);
    rows.sections[0].insert(rows.sections[0].begin(), "new");
    bool done = false;
    table->performBatchUpdates(
        [&] {
            table->deleteRows({{0, 1}, {0, 2}}, RowAnimation::Fade);
            table->insertRows({{0, 0}}, RowAnimation::Fade);
        },
        [&](bool finished) { done = finished; });
    // Row 5 is row 4 now, in the same cell and still selected; it slides to its new place.
    EXPECT_EQ(table->cellForRow({0, 4}), cellOf5);
    EXPECT_EQ(table->indexPathForSelectedRow(), (IndexPath{0, 4}));
    EXPECT_EQ(cellOf5->frame().top(), 200);
    EXPECT_EQ(cellOf5->presentationFrame().top(), 250);
    EXPECT_FALSE(done);
    clock->advanceBy(std::chrono::milliseconds(400));
    EXPECT_TRUE(done);
    EXPECT_EQ(cellOf5->presentationFrame().top(), 200);
    EXPECT_EQ(static_cast<TwoLineCell*>(table->cellForRow({0, 0}))->title->text(), "new");

    // An update that does not match the data source reloads instead of showing wrong rows.
    rows.sections[0].push_back("x");
    table->deleteRows({{0, 0}}, RowAnimation::None);
    EXPECT_EQ(table->numberOfRows(0), 20);
}

TEST_F(TableViewTest, SectionsHeadersAndTaps) {
    rows.sections = {{}, {}};
    fill(30, 0);
    fill(30, 1);
    struct Headers : Rows {
        std::map<int, View*> made;
        std::optional<double> heightForHeader(TableView*, int) override { return 28; }
        View* viewForHeader(TableView*, int s) override {
            if (!made[s]) made[s] = new View;
            return made[s];
        }
    } headers;
    headers.sections = rows.sections;
    table->setTableDelegate(&headers);
    table->setDataSource(&headers);
    EXPECT_EQ(table->rectForRow({1, 0}).top(), 28 + 1500 + 28);
    // In a plain table the header of the section under way stays at the top.
    table->setContentOffset({0, 700});
    ASSERT_NE(table->headerView(0), nullptr);
    EXPECT_EQ(table->headerView(0)->frame().top(), 700);
    // ... until the next one pushes it away.
    table->setContentOffset({0, 1520});
    EXPECT_EQ(table->headerView(0)->frame().top(), 1500);
    EXPECT_EQ(table->headerView(1)->frame().top(), 1528);

    table->setContentOffset({0, 0});
    table->touchesBegan(touchAt({100, 28 + 75}, Touch::Phase::Began, 10));
    EXPECT_TRUE(table->cellForRow({0, 1})->isHighlighted());
    table->touchesEnded(touchAt({100, 28 + 75}, Touch::Phase::Ended, 50));
    EXPECT_EQ(headers.selectedRows, (std::vector<IndexPath>{{0, 1}}));
    EXPECT_TRUE(table->cellForRow({0, 1})->isSelected());
    EXPECT_FALSE(table->cellForRow({0, 1})->isHighlighted());
}

TEST_F(TableViewTest, SwipeActionsAndReordering) {
    struct Swipes : Rows {
        int deleted = -1;
        std::vector<ContextualAction> trailingSwipeActions(TableView*, IndexPath p) override {
            ContextualAction del;
            del.style = ContextualAction::Style::Destructive;
            del.title = "Delete";
            del.handler = [this, p](std::function<void(bool)> done) {
                deleted = p.row;
                done(true);
            };
            return {del};
        }
    } swipes;
    swipes.sections = {{}};
    for (int i = 0; i < 10; ++i) swipes.sections[0].push_back(QString("row %1").arg(i));
    table->setTableDelegate(&swipes);
    table->setDataSource(&swipes);
    double ms = 100;
    auto step = [&](QPointF p, Touch::Phase ph) {
        ms += 16;
        clock->advanceBy(std::chrono::milliseconds(16));
        auto t = touchAt(p, ph, ms);
        if (ph == Touch::Phase::Began) table->touchesBegan(t);
        else if (ph == Touch::Phase::Moved) table->touchesMoved(t);
        else table->touchesEnded(t);
    };
    step({300, 125}, Touch::Phase::Began);
    for (int x = 280; x >= 180; x -= 20) step({double(x), 125}, Touch::Phase::Moved);
    step({180, 125}, Touch::Phase::Ended);
    EXPECT_EQ(table->cellForRow({0, 2})->presentationFrame().left(), -74);
    EXPECT_EQ(table->contentOffset().y(), 0);
    step({340, 125}, Touch::Phase::Began);
    step({340, 125}, Touch::Phase::Ended);
    EXPECT_EQ(swipes.deleted, 2);
    EXPECT_EQ(table->cellForRow({0, 2})->presentationFrame().left(), 0);

    // Hold a row, drag it two rows down, drop: the data source hears of the move.
    table->setReorderingEnabled(true);
    step({100, 25}, Touch::Phase::Began);
    clock->advanceBy(std::chrono::milliseconds(600));
    ms += 600;
    for (int y = 45; y <= 125; y += 20) step({100, double(y)}, Touch::Phase::Moved);
    EXPECT_EQ(table->cellForRow({0, 1})->presentationFrame().top(), 0); // made room
    step({100, 125}, Touch::Phase::Ended);
    EXPECT_EQ(swipes.moves, (std::vector<std::pair<IndexPath, IndexPath>>{{{0, 0}, {0, 2}}}));
    EXPECT_EQ(static_cast<TwoLineCell*>(table->cellForRow({0, 2}))->title->text(), "row 0");

    // With a grip at the rows' trailing end, a drag that starts on it moves its row at once; the
    // same drag from the middle of the row is the list's.
    table->setReorderGripWidth(40);
    const double gripX = table->bounds().width() - 20;
    step({gripX, 25}, Touch::Phase::Began);
    for (int y = 45; y <= 125; y += 20) step({gripX, double(y)}, Touch::Phase::Moved);
    step({gripX, 125}, Touch::Phase::Ended);
    ASSERT_EQ(swipes.moves.size(), 2u);
    EXPECT_EQ(swipes.moves.back(), (std::pair<IndexPath, IndexPath>{{0, 0}, {0, 2}}));
    step({100, 25}, Touch::Phase::Began);
    for (int y = 45; y <= 125; y += 20) step({100, double(y)}, Touch::Phase::Moved);
    step({100, 125}, Touch::Phase::Ended);
    EXPECT_EQ(swipes.moves.size(), 2u);
}
