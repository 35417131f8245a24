// Scrolling cost of lists: a 10,000-row table of two-label cells and a 10,000-item grid scrolled
// from top to bottom and back a frame at a time (16 points a frame, a brisk flick), reporting the
// time per frame and how many cells were ever made.
#include "kit/text/Label.h"
#include "kit/collection/CollectionView.h"
#include "kit/collection/CollectionViewCell.h"
#include "kit/collection/CollectionViewDataSource.h"
#include "kit/collection/CollectionViewFlowLayout.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/list/TableView.h"
#include "kit/list/TableViewCell.h"
#include "kit/list/TableViewDataSource.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>
#include "support/BenchMain.h"

namespace {

constexpr int rowCount = 10000;
constexpr double frameStep = 16;

// Labels and constraints are made once, in the constructor; a reused cell only gets new texts, so
// scrolling pays for construction only when a new cell is made.
class TwoLabelCell : public kit::TableViewCell {
public:
    explicit TwoLabelCell(const QString& id) : kit::TableViewCell(id) {
        title = new kit::Label;
        detail = new kit::Label;
        contentView()->addSubview(title);
        contentView()->addSubview(detail);
        // Neither label is given a width or height here, only a side and the vertical centre, so
        // its size has to come from the label itself.
        title->makeConstraints([](kit::ConstraintMaker& m) {
            m.leading().equalToSuperview().offset(16);
            m.centerY().equalToSuperview();
        });
        detail->makeConstraints([](kit::ConstraintMaker& m) {
            m.trailing().equalToSuperview().offset(-16);
            m.centerY().equalToSuperview();
        });
    }
    kit::Label* title;
    kit::Label* detail;
};

struct Rows : kit::TableViewDataSource {
    int numberOfRows(kit::TableView*, int) override { return rowCount; }
    kit::TableViewCell* cellForRow(kit::TableView* t, kit::IndexPath p) override {
        // The cast is unchecked: it relies on BM_TableScroll registering TwoLabelCell under this
        // same identifier, so the two must change together.
        auto* c = static_cast<TwoLabelCell*>(t->dequeueReusableCell("row", p));
        c->title->setText(QStringLiteral("Instrument %1").arg(p.row));
        // Row 1005 gives 1000 + 8 and 5 padded to two digits, so "1008.05"; every row's price has
        // four digits, a dot and two more.
        c->detail->setText(QStringLiteral("%1.%2").arg(1000 + p.row % 997).arg(p.row % 100, 2, 10, QLatin1Char('0')));
        return c;
    }
};

class GridCell : public kit::CollectionViewCell {
public:
    explicit GridCell(const QString& id) : kit::CollectionViewCell(id) {
        label = new kit::Label;
        contentView()->addSubview(label);
        label->makeConstraints([](kit::ConstraintMaker& m) { m.center().equalToSuperview(); });
    }
    kit::Label* label;
};

struct Items : kit::CollectionViewDataSource {
    int numberOfItems(kit::CollectionView*, int) override { return rowCount; }
    kit::CollectionViewCell* cellForItem(kit::CollectionView* cv, kit::IndexPath p) override {
        // Like the table's, this cast holds only while "item" is registered as GridCell.
        auto* c = static_cast<GridCell*>(cv->dequeueReusableCell("item", p));
        c->label->setText(QString::number(p.item()));
        return c;
    }
};

// Down to the bottom and back up; returns the frames it took.
template <class List>
int scrollThrough(List& list) {
    // The list must be laid out before this so that its content size is known. Content shorter
    // than the frame makes the end negative, and both loops then run zero times.
    const double end = list.contentSize().height() - list.frame().height();
    int frames = 0;
    // The way down can stop up to a step short of the end; the way back starts exactly there, so
    // the last row is always reached. For 10,000 rows of 56 points under an 812-point frame the
    // end is 559,188, which takes 34,950 frames each way.
    for (double y = 0; y <= end; y += frameStep, ++frames) list.setContentOffset({0, y});
    for (double y = end; y >= 0; y -= frameStep, ++frames) list.setContentOffset({0, y});
    return frames;
}

void BM_TableScroll(benchmark::State& state) {
    // Declared before the table so that it is destroyed after it: the table is given only a
    // pointer to it.
    Rows rows;
    auto table = std::make_unique<kit::TableView>();
    table->setFrame({0, 0, 375, 812});
    // At 16 points a frame a new row comes in about every 3.5 frames, so the time per frame
    // averages frames that need a row with frames that need none.
    table->setRowHeight(56);
    table->registerCell<TwoLabelCell>("row");
    table->setDataSource(&rows);
    // The first screen of cells is laid out here, before the timing starts.
    table->layoutIfNeeded();
    int frames = 0;
    for (auto _ : state) frames += scrollThrough(*table);
    // The rate divides thousands of frames by the seconds measured, and the inversion turns that
    // into milliseconds per frame: 70,000 frames in 7 s give 70 / 7 = 10, inverted 0.1 ms.
    state.counters["ms_per_frame"] =
        benchmark::Counter(double(frames) / 1000.0, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["cells_created"] = table->cellsCreated();
    state.counters["cells_alive"] = table->cellsAlive();
}
BENCHMARK(BM_TableScroll)->Unit(benchmark::kMillisecond);

void BM_GridScroll(benchmark::State& state) {
    Items items;
    // The grid takes ownership of the layout below; this pointer serves only to set it up first.
    auto* flow = new kit::CollectionViewFlowLayout;
    // Three items and two gaps take 355 of the 375 points and a fourth would need 475, so a line
    // holds three, and a new line comes in every 120 points.
    flow->setItemSize({115, 115});
    flow->setMinimumInteritemSpacing(5);
    flow->setMinimumLineSpacing(5);
    auto grid = std::make_unique<kit::CollectionView>(std::unique_ptr<kit::CollectionViewLayout>(flow));
    grid->setFrame({0, 0, 375, 812});
    grid->registerCell<GridCell>("item");
    grid->setDataSource(&items);
    grid->layoutIfNeeded();
    int frames = 0;
    for (auto _ : state) frames += scrollThrough(*grid);
    state.counters["ms_per_frame"] =
        benchmark::Counter(double(frames) / 1000.0, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["cells_created"] = grid->cellsCreated();
    state.counters["cells_alive"] = grid->cellsAlive();
}
BENCHMARK(BM_GridScroll)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return bench::run(argc, argv, true); }
