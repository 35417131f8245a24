// The instrument page's positions fold-out on every quote of its instrument: 20 groups of 5 orders
// repriced (profit rounded to cents per order) and their total summed for the strip.
#include "foundation/models/trade/BVPSPositionModel.h"
#include "foundation/models/trade/PositionProfit.h"
#include "positions/instrument/BVTradePositionBottomView.h"

#include <benchmark/benchmark.h>

static void FoldOutQuoteRepricing(benchmark::State& state) {
    QList<BVPSPositionModel> groups;
    for (int g = 0; g < 20; ++g) {
        BVPSPositionModel group;
        group.quoteCode = QStringLiteral("XAUUSD");
        group.orderType = g % 2 ? QStringLiteral("2") : QStringLiteral("1");
        for (int p = 0; p < 5; ++p) {
            BVPSPositionItemModel item;
            item.nums = QStringLiteral("0.5");
            item.snums = QStringLiteral("100");
            item.rate = QStringLiteral("1");
            item.overnightFees = QStringLiteral("0.25");
            item.price = 2000.5 + p;
            item.priceDigits = 2;
            item.orderType = group.orderType;
            group.list.append(item);
        }
        groups.append(group);
    }
    double buy = 2010.25, sale = 2010.05;
    for (auto _ : state) {
        QList<BVPSPositionModel> shown = groups;  // repricing starts from the store's groups
        for (BVPSPositionModel& group : shown) repriceGroup(group, buy, sale, PLRounding::Cents);
        benchmark::DoNotOptimize(BVInstrumentPositions::totalProfitLoss(shown));
        buy += 0.01;
        sale += 0.01;
    }
}
BENCHMARK(FoldOutQuoteRepricing);

BENCHMARK_MAIN();
