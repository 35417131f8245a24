// The home page's hot-instrument card: a quote through a page's view model to its visible row
// (found by code, one cell configured), and a quote for an instrument of the page out of view,
// which configures no cell. Time per quote on one core.
#include "foundation/stores/BVInstrumentStore.h"
#include "home/home/BVHomeProductView.h"
#include "kit/controller/Window.h"
#include "rx/BehaviorRelay.h"
#include "socket/BVMarketSocketModel.h"
#include "support/BenchMain.h"
#include "support/FakeQuoteFeed.h"

#include <memory>

namespace {

struct HotCard {
    std::shared_ptr<bvtest::FakeQuoteFeed> feed = std::make_shared<bvtest::FakeQuoteFeed>();
    std::unique_ptr<kit::Window> window = std::make_unique<kit::Window>();
    BVHomeProductView* card = nullptr;

    HotCard() {
        QList<BVProductModel> hot;
        for (int i = 0; i < 10; ++i) {
            BVProductModel p;
            p.id = QString::number(i);
            p.productCode = p.quoteCode = QStringLiteral("CODE%1").arg(i);
            p.name = QStringLiteral("Instrument %1").arg(i);
            p.priceDigits = 5;
            p.buyPrice = p.buyClosePrice = 1.1;
            p.threadData = {1.09, 1.1, 1.095, 1.1};
            hot.append(p);
        }
        BVInstrumentStore::shared().hotProductList().accept(hot);
        card = new BVHomeProductView(nullptr, feed);
        window->addSubview(card);
        card->setFrame({14, 100, 347, 318});
        window->makeKeyAndVisible();
        window->layoutIfNeeded();
    }
};

void runQuotes(benchmark::State& state, const char* code) {
    HotCard card;
    BVMarketSocketModel quote;
    quote.quoteCode = QString::fromLatin1(code);
    const int before = card.card->cell(0, 2)->configureCount() + card.card->cell(1, 2)->configureCount();
    double price = 1.1;
    for (auto _ : state) {
        price += 0.00001;
        quote.buyPrice = quote.salePrice = price;
        card.feed->publish(quote);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["cells_configured"] =
        double(card.card->cell(0, 2)->configureCount() + card.card->cell(1, 2)->configureCount() - before);
}

void BM_QuoteToVisibleRow(benchmark::State& state) { runQuotes(state, "CODE2"); }
void BM_QuoteForPageOutOfView(benchmark::State& state) { runQuotes(state, "CODE7"); }

} // namespace

BENCHMARK(BM_QuoteToVisibleRow);
BENCHMARK(BM_QuoteForPageOutOfView);

int main(int argc, char** argv) { return bench::run(argc, argv, true); }
