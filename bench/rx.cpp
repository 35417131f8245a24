// Cost of the stream layer under a stream of live quotes.
#include "rx/Rx.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include "support/BenchMain.h"

namespace {

struct Quote {
    int symbol = 0;
    double bid = 0;
    double ask = 0;
};

// One subject feeding a five-operator chain, as a quote row of a list would see it.
void BM_FiveOperatorChain(benchmark::State& state) {
    rx::PublishSubject<Quote> quotes;
    double sink = 0;
    rx::DisposeBag bag;
    quotes.asObservable()
        .filter([](const Quote& q) { return q.symbol == 1; })
        .map([](const Quote& q) { return (q.bid + q.ask) / 2; })
        .distinctUntilChanged()
        .scan(0.0, [](double acc, double mid) { return acc * 0.9 + mid * 0.1; })
        .map([](double v) { return v * 100; })
        .subscribe([&](double v) { sink += v; })
        .disposed(bag);
    Quote q{1, 1.0, 1.1};
    for (auto _ : state) {
        q.bid += 0.0001;
        quotes.onNext(q);
    }
    benchmark::DoNotOptimize(sink);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FiveOperatorChain);

// One element delivered to many subscribers of the same subject.
void BM_SubjectFanOut(benchmark::State& state) {
    rx::PublishSubject<Quote> quotes;
    long long delivered = 0;
    rx::DisposeBag bag;
    for (int i = 0; i < state.range(0); ++i) quotes.subscribe([&](const Quote&) { ++delivered; }).disposed(bag);
    Quote q{1, 1.0, 1.1};
    for (auto _ : state) quotes.onNext(q);
    benchmark::DoNotOptimize(delivered);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["elements/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SubjectFanOut)->Arg(100);

// Subscribing and disposing a chain: what a screen pays per binding.
void BM_SubscribeDispose(benchmark::State& state) {
    rx::BehaviorRelay<int> relay(1);
    for (auto _ : state) {
        auto d = relay.asObservable().map([](int x) { return x + 1; }).filter([](int x) { return x > 0; }).subscribe(
            [](int) {});
        d.dispose();
    }
}
BENCHMARK(BM_SubscribeDispose);

} // namespace

int main(int argc, char** argv) { return bench::run(argc, argv, false); }
