// Constraint layout cost: a screen of 200 views held by 800 constraints, laid out from scratch,
// and laid out again after one constant changes (the incremental path screens take when a
// height constraint moves).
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

    Screen() {
        root->setFrame({0, 0, 375, 812});
        kit::View* previous = nullptr;
        for (int i = 0; i < viewCount; ++i) {
            auto* v = new kit::View;
            root->addSubview(v);
            v->makeConstraints([&](kit::ConstraintMaker& make) {
                make.leading().equalToSuperview().offset(16 + i % 7);
                make.trailing().equalToSuperview().offset(-16);
                if (previous) make.top().equalTo(previous->anchors().bottom()).offset(4);
                else make.top().equalToSuperview();
                auto height = make.height().equalTo(20 + i % 5).constraint();
                if (!previous) firstHeight = height;
            });
            previous = v;
        }
    }
};

void BM_LayoutFromScratch(benchmark::State& state) {
    for (auto _ : state) {
        Screen screen;
        screen.root->layoutIfNeeded();
        benchmark::DoNotOptimize(screen.root->subviews().back()->frame());
    }
    state.counters["constraints"] = viewCount * 4;
}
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

void BM_RelayoutAfterResize(benchmark::State& state) {
    Screen screen;
    screen.root->layoutIfNeeded();
    bool wide = false;
    for (auto _ : state) {
        wide = !wide;
        screen.root->setFrame({0, 0, wide ? 812.0 : 375.0, 812});
        screen.root->layoutIfNeeded();
        benchmark::DoNotOptimize(screen.root->subviews().back()->frame());
    }
}
BENCHMARK(BM_RelayoutAfterResize)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return bench::run(argc, argv, true); }
