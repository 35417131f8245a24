// The deposit page's work per keystroke (the amount rule, the pay-button and credited-amount rules,
// the payment in the method's currency, the preset match) and the method rows of 200 methods.
// Aims: a keystroke under 100 µs; the rows of 200 methods under 200 µs.
#include "account/checkout/BVCheckoutModels.h"
#include "account/deposit/BVDepositRules.h"
#include "account/deposit/BVDepositWayList.h"
#include "foundation/formatting/NumericTextFilter.h"
#include "foundation/models/account/BVDepositCouponsItemModel.h"
#include "foundation/models/account/BVDepositModel.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

void BM_DepositKeystroke(benchmark::State& state) {
    QList<BVDepositItemModel> presets;
    for (const char* money : {"50", "100", "200", "500", "1000", "2000", "5000", "10000"}) {
        BVDepositItemModel item;
        item.money = QString::fromLatin1(money);
        presets.append(item);
    }
    BVDepositWayModel way;
    way.moneyRate = QStringLiteral("7.25");
    way.currencySymbol = QStringLiteral("¥");
    BVDepositCouponsItemModel voucher;
    voucher.minAmount = QStringLiteral("100");
    const std::optional<BVDepositCouponsItemModel> chosen = voucher;
    for (auto _ : state) {
        const QString kept = sanitizedAmountText(QStringLiteral("0250.253"));
        benchmark::DoNotOptimize(BVDepositRules::reachesMinimum(kept));
        benchmark::DoNotOptimize(BVDepositRules::voucherApplies(chosen, kept));
        benchmark::DoNotOptimize(BVDepositRules::payAmountText(kept, way));
        benchmark::DoNotOptimize(BVDepositRules::matchingPresetIndex(kept, presets));
    }
}
BENCHMARK(BM_DepositKeystroke)->Unit(benchmark::kMicrosecond);

void BM_MethodRows(benchmark::State& state) {
    QList<BVDepositWayModel> ways;
    for (int i = 0; i < 200; ++i) {
        BVDepositWayModel way;
        way.id = QString::number(i);
        way.weigh = QString::number((i * 37) % 50);
        if (i % 3 == 0) {
            way.payinfoGroup.id = QStringLiteral("group%1").arg(i % 12);
            way.payinfoGroup.weigh = QString::number(i % 12);
        }
        ways.append(way);
    }
    for (auto _ : state) benchmark::DoNotOptimize(makeWayListItems(ways).size());
}
BENCHMARK(BM_MethodRows)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
