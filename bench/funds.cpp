// The funds figures' hot path: one funds-panel change (each quote moves it) through the trade bars'
// balance button, the six rows of an open funds drop-down and the Me header's three tiles; and the
// figure text alone.
// Aims: the whole change under 80 µs median; one figure text under 2 µs.
#include "foundation/settings/BVTradeColorManager.h"
#include "foundation/stores/BVPositionsStore.h"
#include "support/BenchMain.h"
#include "support/ImmediateScheduler.h"

#include "account/panels/BVAccountBalanceLeftView.h"
#include "account/panels/BVAccountBalanceRightView.h"
#include "account/panels/BVTradeBalanceInfoView.h"
#include "shared/panels/BVTradeBalanceSelectViewModel.h"
#include "foundation/models/account/FundsPanelModel.h"
#include "foundation/stores/BVAccountStore.h"
#include "foundation/stores/BVFundsStore.h"
#include "rx/Rx.h"
#include "rx/SharingScheduler.h"

namespace {

FundsPanelModel benchPanel(int step) {
    FundsPanelModel panel;
    panel.balance = 10000;
    panel.floatingPnL = -120.5 + step % 400 * 0.73;
    panel.equity = panel.balance + panel.floatingPnL;
    panel.margin = 2500;
    panel.usableBalance = panel.equity - panel.margin;
    panel.marginLevel = panel.equity / panel.margin;
    return panel;
}

void BM_FundsPanelChange(benchmark::State& state) {
    auto immediate = std::make_shared<bench::ImmediateScheduler>();
    rx::SharingScheduler::Mock mock(immediate);
    BVAccountStore account;
    BVPositionsStore positions;
    BVFundsStore funds{{immediate, &account, &positions}};
    account.demoAccount().accept(QStringLiteral("0"));
    BVTradeBalanceInfoView button(&account, &funds);
    button.setFrame({200, 44, 160, 44});
    BVTradeBalanceSelectViewModel dropDown({&funds, immediate, &BVTradeColorManager::shared()});
    rx::BehaviorRelay<bool> open(true);
    int rows = 0;
    rx::DisposeBag bag;
    bag.insert(dropDown.transform({open.asObservable()}).list.subscribe([&rows](const QList<BVBalanceRow>& list) { rows = int(list.size()); }));
    BVAccountBalanceLeftView equity(&funds);
    BVAccountBalanceRightView available(&funds);
    BVAccountDemoBalanceRightView demo(&funds);
    int step = 0;
    for (auto _ : state) funds.fundsPanel().accept(benchPanel(step++));
    state.counters["rows"] = rows;
}
BENCHMARK(BM_FundsPanelChange)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_BalanceFigureText(benchmark::State& state) {
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(balanceFigureText(i++ % 6, 1234567.891 + i));
}
BENCHMARK(BM_BalanceFigureText)->Unit(benchmark::kNanosecond);

} // namespace

int main(int argc, char** argv) { return bench::run(argc, argv, true); }
