// One quote tick through the instrument page: the main view model picks it by its quote code,
// the price panel, data tab and bar strip recompute, and the bound views take the new texts.
// Everything runs on the calling thread. Reports the time per tick (median of the repetitions).
#include "kit/text/Label.h"
#include "kit/controller/Window.h"
#include "network/BVAPI.h"
#include "rx/Disposable.h"
#include "rx/Rx.h"
#include "rx/SharingScheduler.h"
#include "socket/BVMarketSocketModel.h"
#include "socket/BVMarketSocketStateModel.h"
#include "trade/instrument/page/BVTradeDetailNavCodeView.h"
#include "trade/instrument/page/BVTradeDetailNavigationBar.h"
#include "trade/instrument/page/BVTradeDetailsMainViewModel.h"
#include "trade/instrument/page/BVTradeDetailsViewController.h"

#include <QJsonDocument>
#include <benchmark/benchmark.h>
#include <chrono>
#include "support/BenchMain.h"
#include "support/FakeQuoteFeed.h"
#include "support/FakeRequests.h"
#include "support/ImmediateScheduler.h"

namespace {

sys::JSON instrumentAnswer(const QString& path) {
    const auto parse = [](const char* text) { return sys::JSON::parse(QByteArray(text)); };
    if (path == "app.future/base_detail")
        return parse(R"({"id":"101","name":"Euro / US Dollar","prono":"EURUSD","hq_prono":"EURUSD","feature":"EURUSD","status":"1","trade_status":"1","jingdu":"5"})");
    if (path == "app.future/price")
        return parse(R"({"open_price":"1.08400","close_price":"1.08350","max_price":"1.08700","min_price":"1.08200","buy_price":"1.08550","sale_price":"1.08538"})");
    if (path == "app.future/pro_sentiment")
        return parse(R"({"sentiment":{"buyer":"55","seller":"45"},"price_interval":{"five_minutes":{"close":1.0852,"max":1.0858,"min":1.0849},"sixty_minutes":{"close":1.0845,"max":1.0862,"min":1.0838},"day":{"close":1.0835,"max":1.0870,"min":1.0820}}})");
    if (path == "app.future/get_thread_data" || path == "app.call_ai/getAnalyzingProductList") return parse("[]");
    return parse("{}");
}

void InstrumentQuoteTick(benchmark::State& state) {
    auto scheduler = std::make_shared<bench::ImmediateScheduler>();
    rx::SharingScheduler::Mock mock(scheduler);
    auto quotes = std::make_shared<bvtest::FakeQuoteFeed>();
    auto requests = std::make_shared<bvtest::FakeRequests>();
    requests->respond = [](const BVAPI& api) { return std::optional(rx::Single<sys::JSON>::just(instrumentAnswer(api.path()))); };
    BVTradeDetailsMainViewModel::Services services{requests, quotes};
    kit::Window window;
    auto* page = new BVTradeDetailsViewController;
    page->setFutureId("101");
    page->setViewModel(std::make_shared<BVTradeDetailsMainViewModel>(services));
    window.setRootViewController(page);
    window.layoutIfNeeded();

    BVMarketSocketModel quote;
    quote.quoteCode = "EURUSD";
    quote.closePrice = 1.0835;
    quote.openPrice = 1.0840;
    quote.maxPrice = 1.0870;
    quote.minPrice = 1.0820;
    int n = 0;
    for (auto _ : state) {
        quote.buyPrice = 1.08550 + (n % 40) * 0.00001;
        quote.salePrice = quote.buyPrice - 0.00012;
        quotes->publish(quote);
        ++n;
    }
    benchmark::DoNotOptimize(page->navBar()->pageScrollView()->valueLabel()->text());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(InstrumentQuoteTick)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) { return bench::run(argc, argv, true); }
