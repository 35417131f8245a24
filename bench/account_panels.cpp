// A change of the funds panel reaches the me page's balance tiles (equity and available balance of
// the real and the demo panel: four tiles) and, while it is open, the funds drop-down's six rows.
// What one change costs from the store to the texts of all ten.
#include "account/panels/BVAccountBalanceView.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "shared/panels/BVTradeBalanceSelectViewModel.h"
#include "base/text/BVSecureLabel.h"
#include "foundation/models/account/FundsPanelModel.h"
#include "foundation/stores/BVFundsStore.h"
#include "rx/Rx.h"
#include "support/BenchMain.h"
#include "rx/SharingScheduler.h"
#include "support/ImmediateScheduler.h"

#include <QLocale>
#include <benchmark/benchmark.h>
#include <memory>

static void FundsPanelChangeToTilesAndDropDown(benchmark::State& state) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    BVFundsStore& funds = BVFundsStore::shared();
    const auto immediate = std::make_shared<bench::ImmediateScheduler>();
    rx::SharingScheduler::Mock mock(immediate);  // the tiles take each panel at once
    BVAccountBalanceView real;
    BVAccountDemoBalanceView demo;
    BVTradeBalanceSelectViewModel dropDown({&funds, immediate, &BVTradeColorManager::shared()});
    rx::BehaviorSubject<bool> open(true);
    QStringList rowTexts;
    rx::DisposeBag bag;
    dropDown.transform({open.asObservable()}).list.subscribe([&rowTexts](const QList<BVBalanceRow>& rows) {
        rowTexts.clear();
        for (int i = 0; i < rows.size(); ++i) rowTexts.append(balanceFigureText(i, rows.at(i).value));
    }).disposed(bag);
    FundsPanelModel panel;
    panel.balance = 10000;
    panel.margin = 1200;
    double step = 0;
    for (auto _ : state) {
        step += 0.37;
        panel.floatingPnL = -250 + step;
        panel.equity = panel.balance + panel.floatingPnL;
        panel.usableBalance = panel.equity - panel.margin;
        panel.marginLevel = panel.equity / panel.margin;
        funds.fundsPanel().accept(panel);
        benchmark::DoNotOptimize(rowTexts);
    }
    if (rowTexts.size() != 6) state.SkipWithError("the drop-down did not build six rows");
    if (real.equityLabel()->text().isEmpty() || demo.usableLabel()->text().isEmpty()) state.SkipWithError("the tiles showed no amount");
    funds.fundsPanel().accept(std::nullopt);
}
BENCHMARK(FundsPanelChangeToTilesAndDropDown)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

int main(int argc, char** argv) { return bench::run(argc, argv, true); }
