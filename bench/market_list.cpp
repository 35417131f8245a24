// Live quotes on a market list: decoded quotes go through the hot list's view model (lookup by
// quote code, one row changed in place) and the list presenter (the visible cell configured) of
// a 200-row list in a phone-wide list view. The first case spreads the ticks over all 200 rows,
// 20 of them visible; the second ticks 20 rows that are all visible. Ticks per second on one core.
// The last case is one 60 Hz frame of a 50,000 quotes a second feed over the 200 rows: the quotes
// of the frame, then the frame that shows them (goal: within 8 ms of main-thread time).
#include "base/collection/BVCollectionViewFactory.h"
#include "foundation/keys/BVUserDefaultsKey.h"
#include "kit/anim/Clock.h"
#include "kit/collection/CollectionView.h"
#include "network/BVAPI.h"
#include "rx/Rx.h"
#include "rx/TestScheduler.h"
#include "socket/BVMarketSocketModel.h"
#include "socket/BVMarketSocketStateModel.h"
#include "support/BenchMain.h"
#include "support/FakeQuoteFeed.h"
#include "support/FakeRequests.h"
#include "support/TestStores.h"
#include "support/ImmediateScheduler.h"
#include "sys/JSON.h"
#include "trade/keys/BVTradeUserDefaultsKeys.h"
#include "trade/market/BVMarketCell.h"
#include "trade/market/BVMarketListPresenter.h"
#include "trade/market/BVMarketListViewModel.h"

#include <QJsonArray>
#include <QJsonObject>
#include <memory>
#include <vector>

namespace {

QJsonObject benchPage(int rows) {
    QJsonArray data;
    for (int i = 0; i < rows; ++i)
        data.append(QJsonObject{{"id", QString::number(i)}, {"hq_prono", QStringLiteral("CODE%1").arg(i)},
                                {"name", QStringLiteral("Instrument %1").arg(i)}, {"feature", QStringLiteral("I%1").arg(i)},
                                {"jingdu", "5"}, {"buy_price", 1.1}, {"sale_price", 1.0999}, {"buy_close_price", 1.09},
                                {"sell_close_price", 1.0899}, {"max_multi", "100"}, {"inventory", "0"}, {"status", "1"},
                                {"trade_status", "1"}});
    return {{"total", QString::number(rows)}, {"data", data}};
}

// A hot list of `rows` rows whose list view shows `visible` of them.
struct LiveList {
    std::shared_ptr<rx::Scheduler> scheduler = std::make_shared<bench::ImmediateScheduler>();
    bvtest::TestStores stores{scheduler};
    std::shared_ptr<bvtest::FakeQuoteFeed> quotes = std::make_shared<bvtest::FakeQuoteFeed>();
    std::unique_ptr<BVTradeMarketHotViewModel> viewModel;
    std::unique_ptr<kit::CollectionView> view;
    std::unique_ptr<BVMarketListPresenter> presenter;
    rx::PublishRelay<int> taps;
    rx::PublishRelay<rx::Unit> getData, reload;
    rx::PublishRelay<QList<int>> scrolls;
    rx::DisposeBag bag;

    LiveList(int rows, int visible) {
        BVMarketListServices services;
        auto requests = std::make_shared<bvtest::FakeRequests>();
        requests->unanswered = sys::JSON(benchPage(rows));
        services.requests = requests;
        services.session = &stores.session;
        services.account = &stores.account;
        services.positions = &stores.positions;
        services.funds = &stores.funds;
        services.instruments = &stores.instruments;
        services.quoteFeed = quotes;
        services.mainScheduler = scheduler;
        viewModel = std::make_unique<BVTradeMarketHotViewModel>(services);
        view.reset(BVCollectionViewFactory::makeListCollectionView());
        presenter = std::make_unique<BVMarketListPresenter>(view.get(), true);
        view->setFrame({0, 0, 375, 26 + 56.0 * visible});
        const auto output = viewModel->transform({taps.asObservable(), taps.asObservable(), taps.asObservable(), reload.asObservable(),
                                                  getData.asObservable(), scrolls.asObservable()});
        BVMarketListPresenter* list = presenter.get();
        bag.insert(output.list.subscribe([list](const auto& rowsAndFlag) { list->setRows(rowsAndFlag.first); }));
        bag.insert(output.updateItemCell.subscribe([list](const auto& cell) { list->updateRow(cell.first, cell.second); }));
        getData.accept(rx::Unit{});
        view->layoutIfNeeded();
    }
};

std::vector<BVMarketSocketModel> makeTicks(int rows) {
    std::vector<BVMarketSocketModel> ticks;
    for (int i = 0; i < rows * 4; ++i) {
        BVMarketSocketModel quote;
        quote.quoteCode = QStringLiteral("CODE%1").arg(i % rows);
        quote.buyPrice = 1.1 + 0.00001 * (i % 7);
        quote.salePrice = quote.buyPrice - 0.0001;
        quote.maxPrice = 1.2;
        quote.minPrice = 1.0;
        quote.date = i;
        ticks.push_back(quote);
    }
    return ticks;
}

void runTicks(benchmark::State& state, int rows, int visible) {
    BVUserDefaults::set(2, BVUserDefaultsKey::tradeDisplayTypeKey);
    auto frames = std::make_shared<rx::TestScheduler>();
    kit::Clock::Mock clock(frames);
    LiveList list(rows, visible);
    const std::vector<BVMarketSocketModel> ticks = makeTicks(rows);
    const long long configuresBefore = BVMarketCell::configureCount();
    size_t next = 0;
    for (auto _ : state) {
        list.quotes->publish(ticks[next]);
        next = next + 1 == ticks.size() ? 0 : next + 1;
        frames->advanceBy(BVMarketListPresenter::kFrameInterval);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["ticks_per_s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["cells_configured"] = double(BVMarketCell::configureCount() - configuresBefore);
    state.counters["cells_alive"] = list.view->cellsAlive();
}

void BM_OneFrameAt50kQuotesPerSecond(benchmark::State& state) {
    BVUserDefaults::set(2, BVUserDefaultsKey::tradeDisplayTypeKey);
    auto frames = std::make_shared<rx::TestScheduler>();
    kit::Clock::Mock clock(frames);
    LiveList list(200, 20);
    const std::vector<BVMarketSocketModel> ticks = makeTicks(200);
    const int perFrame = 50000 / 60;
    const long long configuresBefore = BVMarketCell::configureCount();
    size_t next = 0;
    for (auto _ : state) {
        for (int i = 0; i < perFrame; ++i) {
            list.quotes->publish(ticks[next]);
            next = next + 1 == ticks.size() ? 0 : next + 1;
        }
        frames->advanceBy(BVMarketListPresenter::kFrameInterval);
    }
    state.SetLabel("goal: a frame within 8 ms");
    state.counters["cells_configured_per_frame"] = double(BVMarketCell::configureCount() - configuresBefore) / double(state.iterations());
}
BENCHMARK(BM_OneFrameAt50kQuotesPerSecond)->Unit(benchmark::kMillisecond);

void BM_QuotesSpreadOver200Rows20Visible(benchmark::State& state) { runTicks(state, 200, 20); }
BENCHMARK(BM_QuotesSpreadOver200Rows20Visible);

void BM_QuotesOnAllVisibleRows(benchmark::State& state) { runTicks(state, 20, 20); }
BENCHMARK(BM_QuotesOnAllVisibleRows);

} // namespace

int main(int argc, char** argv) { return bench::run(argc, argv, true); }
