// Live quotes on the positions tab: 100 open orders in 40 groups (20 instruments, bought and sold).
// A tick goes through the store (the funds panel), the open-positions list's view model (the
// groups of its instrument repriced), and the header's texts, colour and gauge. The second case
// also refreshes the visible card of a changed group in a phone-wide list laid out offscreen, the
// third with the first two cards unfolded, so their order rows are refreshed too.
// Ticks per second on one core. The last cases scroll the list of a large book by one screen
// height a step (goal: a step within 8 ms of main-thread time).
#include "foundation/records/BVBillInfo.h"
#include "foundation/records/BVPSPositionModel.h"
#include "foundation/records/BVQuotePrice.h"
#include "kit/collection/CollectionView.h"
#include "network/BVAPI.h"
#include "positions/list/BVPSPositionViewModel.h"
#include "positions/list/BVPSPositionsViewController.h"
#include "positions/results/BVCloseSuccessManage.h"
#include "positions/tab/BVPSHeaderViewModel.h"
#include "rx/Rx.h"
#include "socket/BVMarketSocketModel.h"
#include "support/BenchMain.h"
#include "support/PositionsBenchApp.h"
#include "sys/JSON.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <memory>
#include <vector>

namespace {

constexpr int kInstruments = 20;

// 40 groups: both sides of the first 10 instruments hold 3 orders, of the other 10 hold 2 (100
// orders); or both sides of `instruments` instruments hold `perGroup` orders each.
QJsonArray benchPositions(int instruments = kInstruments, int perGroup = 0) {
    QJsonArray groups;
    int order = 0;
    for (int i = 0; i < instruments; ++i) {
        for (const char* side : {"1", "2"}) {
            const int count = perGroup > 0 ? perGroup : i < kInstruments / 2 ? 3 : 2;
            QJsonArray list;
            for (int k = 0; k < count; ++k, ++order)
                list.append(QJsonObject{{"id", QString::number(order)}, {"ordersn", QStringLiteral("S%1").arg(order)},
                                        {"qhid", QString::number(i)}, {"hq_prono", QStringLiteral("CODE%1").arg(i)},
                                        {"ordertype", side}, {"nums", "0.1"}, {"price", 1.1}, {"snums", "100000"},
                                        {"rate", "1"}, {"geye_amount", "-0.5"}, {"jingdu", "5"}, {"multi", "100"},
                                        {"moni", "1"}, {"is_new", "0"}, {"trade_unit", "lot"}, {"createtime", "1779291000"}});
            groups.append(QJsonObject{{"name", QStringLiteral("Instrument %1").arg(i)}, {"ordertype", side}, {"list", list},
                                      {"status", "1"}, {"trade_status", "1"}, {"buy_price", 1.1}, {"sale_price", 1.0999}});
        }
    }
    return groups;
}

struct PositionsTab : bench::PositionsBenchApp {
    std::unique_ptr<BVPSPositionViewModel> listViewModel;
    std::unique_ptr<BVPSPositionsViewController> screen;
    std::unique_ptr<BVPSHeaderViewModel> header;
    rx::PublishSubject<BVPSGroupKey> closeGroup;
    rx::PublishSubject<QString> closeOrder;
    rx::DisposeBag bag;
    long long headerTexts = 0;
    long long updates = 0;

    explicit PositionsTab(bool withScreen, bool unfolded = false, int instruments = kInstruments, int perGroup = 0) {
        const BVPositionsServices services = this->services([](const BVAPI&) { return rx::Single<sys::JSON>::just(sys::JSON(QJsonArray())); });
        header = std::make_unique<BVPSHeaderViewModel>(services);
        const auto headerOutput = header->transform({never.asObservable(), never.asObservable()});
        bag.insert(headerOutput.textValue.subscribe([this](const BVPSHeaderTexts&) { ++headerTexts; }));
        bag.insert(headerOutput.PLValueColor.subscribe([](const QColor&) {}));
        bag.insert(headerOutput.progressInfo.subscribe([](const BVPSMarginGauge&) {}));
        if (withScreen) {
            screen = std::make_unique<BVPSPositionsViewController>(services);
            screen->view()->setFrame({0, 0, 375, 560});
            screen->view()->layoutIfNeeded();
            bag.insert(screen->viewModel()->hudLoading.asObservable().subscribe([](bool) {}));
        } else {
            listViewModel = std::make_unique<BVPSPositionViewModel>(services);
            const auto output = listViewModel->transform({closeGroup.asObservable(), closeOrder.asObservable()});
            bag.insert(output.updateItemCell.subscribe([this](const BVPSPositionViewModel::Update&) { ++updates; }));
        }
        account.demoAccount().accept("1");
        funds.userBillInfo().accept(BVBillInfo(sys::JSON(QJsonObject{{"mamount", "100000"}, {"lock_mamount", "2000"}})));
        QList<BVPSPositionModel> groups;
        for (const sys::JSON& g : sys::JSON(benchPositions(instruments, perGroup)).arrayValue()) groups.append(BVPSPositionModel(g));
        positions.positionList().accept(groups);
        if (screen) {
            if (unfolded) {
                screen->selectCard(0);
                screen->selectCard(1);
            }
            screen->collectionView()->layoutIfNeeded();
        }
    }
    void tick(const BVMarketSocketModel& quote) {
        positions.quoteInput().accept({quote.quoteCode, quote.buyPrice, quote.salePrice});
        quotes->publish(quote);
    }
};

std::vector<BVMarketSocketModel> benchTicks(int instruments) {
    std::vector<BVMarketSocketModel> ticks;
    for (int i = 0; i < instruments * 8; ++i) {
        BVMarketSocketModel quote;
        quote.quoteCode = QStringLiteral("CODE%1").arg(i % instruments);
        quote.buyPrice = 1.1 + 0.00001 * (i % 7);
        quote.salePrice = quote.buyPrice - 0.0001;
        ticks.push_back(quote);
    }
    return ticks;
}

void runPositionTicks(benchmark::State& state, bool withScreen, int instruments, bool unfolded = false) {
    PositionsTab tab(withScreen, unfolded);
    const std::vector<BVMarketSocketModel> ticks = benchTicks(instruments);
    size_t next = 0;
    for (auto _ : state) {
        tab.tick(ticks[next]);
        next = next + 1 == ticks.size() ? 0 : next + 1;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["ticks_per_s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["header_texts"] = double(tab.headerTexts);
    if (tab.screen) state.counters["cells_alive"] = double(tab.screen->collectionView()->visibleCells().size());
}

// Every instrument in turn: the list view model and the header, no view.
void BM_TickThroughStoreListAndHeader(benchmark::State& state) { runPositionTicks(state, false, kInstruments); }
BENCHMARK(BM_TickThroughStoreListAndHeader);

// The instruments of the first visible cards, so every tick refreshes a card on screen.
void BM_TickWithItsVisibleCardRefreshed(benchmark::State& state) { runPositionTicks(state, true, 2); }
BENCHMARK(BM_TickWithItsVisibleCardRefreshed);

// The same with those cards unfolded: three order rows each under the summary.
void BM_TickWithItsUnfoldedCardRefreshed(benchmark::State& state) { runPositionTicks(state, true, 2, true); }
BENCHMARK(BM_TickWithItsUnfoldedCardRefreshed);

// A book of `instruments` × 2 groups of `perGroup` orders, scrolled a screen height a step and
// back to the top at the end.
void runScrollSteps(benchmark::State& state, int instruments, int perGroup) {
    PositionsTab tab(true, false, instruments, perGroup);
    kit::CollectionView* list = tab.screen->collectionView();
    const double step = list->frame().height();
    for (auto _ : state) {
        const double next = list->contentOffset().y() + step;
        list->setContentOffset({0, next + step > list->contentSize().height() ? 0 : next});
        list->layoutIfNeeded();
        QCoreApplication::sendPostedEvents(); // what the frame's event loop does after the step
    }
    state.SetLabel("goal: a step within 8 ms");
    state.counters["orders"] = instruments * 2 * perGroup;
    state.counters["cells_alive"] = double(list->visibleCells().size());
}

void BM_ScrollStepWith100Orders(benchmark::State& state) { runScrollSteps(state, 50, 1); }
BENCHMARK(BM_ScrollStepWith100Orders)->Unit(benchmark::kMillisecond);
void BM_ScrollStepWith1000Orders(benchmark::State& state) { runScrollSteps(state, 500, 1); }
BENCHMARK(BM_ScrollStepWith1000Orders)->Unit(benchmark::kMillisecond);
void BM_ScrollStepWith1000OrdersIn40Groups(benchmark::State& state) { runScrollSteps(state, 20, 25); }
BENCHMARK(BM_ScrollStepWith1000OrdersIn40Groups)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return bench::run(argc, argv, true); }
