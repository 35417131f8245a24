// Constraint layout cost: a screen of 200 views held by 800 constraints, laid out from scratch,
// and laid out again after one constant changes (the incremental path screens take when a
// height constraint moves) or the screen resizes; and the same screen with 600 more constraints
// of several priorities. Then a window of 420 views in 20 cards, laid out again after one row of
// the last card changes, with nothing changed, and after one card joins and leaves.
#include "kit/View.h"
#include "kit/layout/ConstraintMaker.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>
#include "support/BenchMain.h"

namespace {

constexpr int viewCount = 200;

struct Screen {
    std::unique_ptr<kit::View> root = std::make_unique<kit::View>();
    kit::Constraint firstHeight;

    // With `preferences`, each row's width is a tug between wishes at several priorities under a
    // required cap (as labels and buttons hug, resist compression and stretch): the solver's
    // objective then spans several priority levels.
    explicit Screen(bool preferences = false) {
        root->setFrame({0, 0, 375, 812});
        kit::View* previous = nullptr;
        for (int i = 0; i < viewCount; ++i) {
            auto* v = new kit::View;
            root->addSubview(v);
            v->makeConstraints([&](kit::ConstraintMaker& make) {
                make.leading().equalToSuperview().offset(16 + i % 7);
                if (preferences) {
                    make.trailing().lessThanOrEqualToSuperview().offset(-16);
                    make.width().equalTo(400 + i % 3).priority(250 + i % 2);
                    make.width().lessThanOrEqualTo(120 + i % 11).priority(749 + i % 2);
                    make.width().greaterThanOrEqualTo(60 + i % 5).priority(998 + i % 2);
                } else {
                    make.trailing().equalToSuperview().offset(-16);
                }
                if (previous) make.top().equalTo(previous->anchors().bottom()).offset(4);
                else make.top().equalToSuperview();
                auto height = make.height().equalTo(20 + i % 5).constraint();
                if (!previous) firstHeight = height;
            });
            previous = v;
        }
    }
};

void layoutFromScratch(benchmark::State& state, bool preferences) {
    for (auto _ : state) {
        Screen screen(preferences);
        screen.root->layoutIfNeeded();
        benchmark::DoNotOptimize(screen.root->subviews().back()->frame());
    }
    state.counters["constraints"] = viewCount * (preferences ? 7 : 4);
}

void relayoutAfterResize(benchmark::State& state, bool preferences) {
    Screen screen(preferences);
    screen.root->layoutIfNeeded();
    bool wide = false;
    for (auto _ : state) {
        wide = !wide;
        screen.root->setFrame({0, 0, wide ? 812.0 : 375.0, 812});
        screen.root->layoutIfNeeded();
        benchmark::DoNotOptimize(screen.root->subviews().back()->frame());
    }
}

void BM_LayoutFromScratch(benchmark::State& state) { layoutFromScratch(state, false); }
BENCHMARK(BM_LayoutFromScratch)->Unit(benchmark::kMillisecond);

void BM_RelayoutAfterOneConstant(benchmark::State& state) {
    Screen screen;
    screen.root->layoutIfNeeded();
    double h = 20;
    for (auto _ : state) {
        h = h == 20 ? 40 : 20;
        screen.firstHeight.updateOffset(h);
        screen.root->layoutIfNeeded();
        benchmark::DoNotOptimize(screen.root->subviews().back()->frame());
    }
}
BENCHMARK(BM_RelayoutAfterOneConstant)->Unit(benchmark::kMicrosecond);

void BM_RelayoutAfterResize(benchmark::State& state) { relayoutAfterResize(state, false); }
BENCHMARK(BM_RelayoutAfterResize)->Unit(benchmark::kMicrosecond);

void BM_LayoutWithPriorityLevels(benchmark::State& state) { layoutFromScratch(state, true); }
BENCHMARK(BM_LayoutWithPriorityLevels)->Unit(benchmark::kMillisecond);

void BM_RelayoutWithPriorityLevelsAfterResize(benchmark::State& state) { relayoutAfterResize(state, true); }
BENCHMARK(BM_RelayoutWithPriorityLevelsAfterResize)->Unit(benchmark::kMicrosecond);

// A window of many cards, each a column of chained rows: one row of one card grows and shrinks.
// The pass's work should follow the card that changed, not the cards that exist (the tab screens
// and pages a used app keeps in its window).
struct Cards {
    static constexpr int cardCount = 20, rowCount = 20;
    std::unique_ptr<kit::View> root = std::make_unique<kit::View>();
    kit::Constraint oneHeight;

    Cards() {
        root->setFrame({0, 0, 375, 812});
        kit::View* previousCard = nullptr;
        for (int c = 0; c < cardCount; ++c) {
            kit::View* card = addCard(previousCard, c == cardCount - 1 ? &oneHeight : nullptr);
            previousCard = card;
        }
    }

    // A card of chained rows below `above` (or at the top); `height` takes the middle row's height.
    kit::View* addCard(kit::View* above, kit::Constraint* height = nullptr) {
        auto* card = new kit::View;
        root->addSubview(card);
        card->makeConstraints([&](kit::ConstraintMaker& make) {
            make.leading().trailing().equalToSuperview().inset(12);
            if (above) make.top().equalTo(above->anchors().bottom()).offset(8);
            else make.top().equalToSuperview();
        });
        kit::View* previous = nullptr;
        for (int i = 0; i < rowCount; ++i) {
            auto* row = new kit::View;
            card->addSubview(row);
            row->makeConstraints([&](kit::ConstraintMaker& make) {
                make.leading().trailing().equalToSuperview().inset(8);
                if (previous) make.top().equalTo(previous->anchors().bottom()).offset(2);
                else make.top().equalToSuperview().offset(4);
                if (i == rowCount - 1) make.bottom().equalToSuperview().offset(-4);
                auto made = make.height().equalTo(18 + i % 3).constraint();
                if (height && i == rowCount / 2) *height = made;
            });
            previous = row;
        }
        return card;
    }
};

void BM_RelayoutOneCardOfMany(benchmark::State& state) {
    Cards cards;
    cards.root->layoutIfNeeded();
    double h = 18;
    for (auto _ : state) {
        h = h == 18 ? 30 : 18;
        cards.oneHeight.updateOffset(h);
        cards.root->layoutIfNeeded();
        benchmark::DoNotOptimize(cards.root->subviews().back()->frame());
    }
    state.counters["views"] = Cards::cardCount * (Cards::rowCount + 1);
}
BENCHMARK(BM_RelayoutOneCardOfMany)->Unit(benchmark::kMicrosecond);

// The same window laid out again with nothing changed (a pass that a tap or a timer asks for).
void BM_RelayoutWithNothingChanged(benchmark::State& state) {
    Cards cards;
    cards.root->layoutIfNeeded();
    for (auto _ : state) {
        cards.root->setNeedsLayout();
        cards.root->layoutIfNeeded();
        benchmark::DoNotOptimize(cards.root->subviews().back()->frame());
    }
}
BENCHMARK(BM_RelayoutWithNothingChanged)->Unit(benchmark::kMicrosecond);

// A card of 21 views joins the window below the others and is laid out, then leaves it and the
// window is laid out again (a screen showing and letting go of a view): the work should follow
// the card, not the 420 views beside it.
void BM_AddAndRemoveOneCardOfMany(benchmark::State& state) {
    Cards cards;
    cards.root->layoutIfNeeded();
    kit::View* last = cards.root->subviews().back();
    for (auto _ : state) {
        kit::View* card = cards.addCard(last);
        cards.root->layoutIfNeeded();
        benchmark::DoNotOptimize(card->subviews().back()->frame());
        card->removeFromSuperview();
        cards.root->layoutIfNeeded();
        delete card;
    }
    state.counters["views"] = Cards::cardCount * (Cards::rowCount + 1);
}
BENCHMARK(BM_AddAndRemoveOneCardOfMany)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return bench::run(argc, argv, true); }
