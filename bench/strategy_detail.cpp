// A quote of its instrument through the running strategy's view model: the order price, the
// take-profit and stop-loss validity, the margins and the expected results, delivered to the
// screen's drivers (goal: under 50 µs a tick).
#include "foundation/models/account/FundsPanelModel.h"
#include "network/BVAPI.h"
#include "rx/Rx.h"
#include "rx/SharingScheduler.h"
#include "rx/TestScheduler.h"
#include "socket/BVMarketSocketModel.h"
#include "support/FakeQuoteFeed.h"
#include "support/FakeRequests.h"
#include "sys/JSON.h"
#include "trade/strategies/order/BVAIStrategyNowDetailViewModel.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <benchmark/benchmark.h>

namespace {

sys::JSON benchJson(const char* text) { return sys::JSON(QJsonDocument::fromJson(QByteArray(text)).object()); }

rx::Single<sys::JSON> benchBroker(const BVAPI& api) {
    const QString path = api.path();
    if (path == "app.call_ai/getAnalyzingDetail")
        return rx::Single<sys::JSON>::just(benchJson(R"({"id":"10101","futures_id":"101","trend":"1","entry_price":"1.1040",
            "take_profit":"1.1100","stop_loss":"1.1000","jingdu":"4","name":"EUR/USD","pattern":"Double bottom"})"));
    if (path == "app.future/base_detail")
        return rx::Single<sys::JSON>::just(benchJson(R"({"id":"101","hq_prono":"EURUSD","jingdu":"4","status":"1","trade_status":"1"})"));
    if (path == "app.future/trade_info")
        return rx::Single<sys::JSON>::just(benchJson(R"({"id":"101","hq_prono":"EURUSD","rate":"1","unit_num":"100000",
            "multi":"10,20,50,100","default_multi":"100","min_nums":"0.01","limit_nums":"50","jingdu":"4"})"));
    if (path == "app.future/price") return rx::Single<sys::JSON>::just(benchJson(R"({"buy_price":"1.1050","sale_price":"1.1048","close_price":"1.1000"})"));
    if (path == "app.future/info") return rx::Single<sys::JSON>::just(benchJson(R"({"trade_unit":"lots"})"));
    if (path == "app.index/get_trade_config") return rx::Single<sys::JSON>::just(benchJson(R"({"bzj_rate":"50","tips_rate":"100"})"));
    return rx::Single<sys::JSON>::error(rx::Error{"bench", 404, path, {}});
}

} // namespace

static void RunningStrategyQuoteTick(benchmark::State& state) {
    auto clock = rx::TestScheduler::make();
    rx::SharingScheduler::Mock mock(clock);
    auto quotes = std::make_shared<bvtest::FakeQuoteFeed>();
    auto requests = std::make_shared<bvtest::FakeRequests>();
    requests->respond = [](const BVAPI& api) { return std::optional(benchBroker(api)); };
    BVAIStrategyNowDetailViewModel::Services s;
    s.requests = requests;
    s.quoteFeed = quotes;
    s.mainScheduler = clock;
    s.fundsPanel = [] { return std::optional(FundsPanelModel{1000, 1000, 1000, 0, 0, 0}); };
    s.fundsPanels = rx::never<std::optional<FundsPanelModel>>();
    s.demoFlag = [] { return QStringLiteral("1"); };
    s.setting = [](const QString&) { return QString(); };
    s.setSetting = [](const QString&, const QString&) {};
    s.marginReminderOn = [] { return false; };
    s.refreshStore = [](const QString&, const std::function<void()>&) {};
    s.setChartInstrument = [](int, double) {};
    auto vm = std::make_shared<BVAIStrategyNowDetailViewModel>(s);
    rx::PublishSubject<rx::Unit> getData;
    rx::BehaviorSubject<QString> lots{QStringLiteral("0.01")};
    rx::PublishSubject<QString> multi;
    rx::PublishSubject<bool> takeProfit, stopLoss, pended;
    rx::PublishSubject<rx::Unit> confirm;
    const auto out = vm->transform({"10101", getData.asObservable(), lots.asObservable(), multi.asObservable(), takeProfit.asObservable(),
                                    stopLoss.asObservable(), pended.asObservable(), confirm.asObservable()});
    // What the screen shows of a tick.
    rx::DisposeBag bag;
    QString title, pay;
    double tpExpect = 0, slExpect = 0, cash = 0;
    bool tpValid = true, slValid = true;
    bag.insert(out.buttonTitle.drive([&](const QString& v) { title = v; }));
    bag.insert(out.payDeposit.drive([&](const QString& v) { pay = v; }));
    bag.insert(out.cashDeposit.drive([&](double v) { cash = v; }));
    bag.insert(out.takeProfitIsValid.drive([&](bool v) { tpValid = v; }));
    bag.insert(out.stopLossIsValid.drive([&](bool v) { slValid = v; }));
    bag.insert(out.takeProfitExpectValue.drive([&](double v) { tpExpect = v; }));
    bag.insert(out.stopLossExpectValue.drive([&](double v) { slExpect = v; }));
    getData.onNext({});
    clock->advanceBy(std::chrono::milliseconds(0));
    if (vm->orderPrice().isEmpty()) state.SkipWithError("the strategy did not load");

    BVMarketSocketModel tick;
    tick.quoteCode = QStringLiteral("EURUSD");
    int step = 0;
    for (auto _ : state) {
        // Prices wander around the levels, so validity and every figure change now and then.
        const double ask = 1.1040 + 0.0001 * (step % 80);
        tick.buyPrice = ask;
        tick.salePrice = ask - 0.0002;
        quotes->publish(tick);
        clock->advanceBy(std::chrono::milliseconds(0));
        benchmark::DoNotOptimize(title);
        benchmark::DoNotOptimize(tpExpect);
        ++step;
    }
    benchmark::DoNotOptimize(pay);
    benchmark::DoNotOptimize(cash);
    benchmark::DoNotOptimize(slExpect);
    benchmark::DoNotOptimize(tpValid);
    benchmark::DoNotOptimize(slValid);
}
BENCHMARK(RunningStrategyQuoteTick)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
