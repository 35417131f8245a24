// Quotes through the live path on one core: the text is decoded into a quote with its candles,
// handed to the store, and the store revalues the matching positions and recomputes the funds
// panel. Reports quotes per second.
#include "foundation/models/account/BVBillInfo.h"
#include "foundation/models/trade/BVPSPositionModel.h"
#include "foundation/models/trade/BVQuotePrice.h"
#include "foundation/models/account/FundsPanelModel.h"
#include "foundation/stores/BVAccountStore.h"
#include "foundation/stores/BVFundsStore.h"
#include "foundation/stores/BVPositionsStore.h"
#include "rx/BehaviorRelay.h"
#include "rx/Disposable.h"
#include "rx/PublishRelay.h"
#include "rx/Scheduler.h"
#include "socket/SocketMessage.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <benchmark/benchmark.h>
#include <chrono>
#include "support/BenchMain.h"
#include "support/ImmediateScheduler.h"

namespace {

// Shared by the quote texts and the stored positions: both take their codes from code() over this
// range, so each quote names an instrument that has positions to revalue.
constexpr int kInstruments = 20;

QString code(int i) { return QStringLiteral("SYM%1").arg(i); }

// A quote as the server pushes it: nine short keys, prices partly as strings, five period candles.
std::vector<QByteArray> quoteTexts(int count) {
    std::vector<QByteArray> texts;
    for (int n = 0; n < count; ++n) {
        // The price cycles through 97 values, from 1.08 up to 1.09056, while the instrument cycles
        // through 20. Texts 0 and 20 are both SYM0 but carry 1.08 and 1.0822, so successive quotes
        // of one instrument differ in price.
        const double buy = 1.08 + (n % 97) * 0.00011;
        const double sale = buy - 0.00012;
        const qint64 date = 1'700'000'000 + n;
        QJsonObject thread;
        for (const char* period : {"1m", "5m", "15m", "30m", "1h"})
            thread.insert(QLatin1String(period), QJsonObject{{"date", date}, {"bp1", buy - 0.001}, {"max_bp1", buy + 0.002},
                                                             {"min_bp1", buy - 0.003}, {"last_bp1", buy}, {"sp1", sale - 0.001},
                                                             {"max_sp1", sale + 0.002}, {"min_sp1", sale - 0.003},
                                                             {"last_sp1", sale}, {"volume", 120 + n % 13}});
        // The last price and the buy price go in as strings with five decimals and the rest of the
        // prices as numbers, so decoding has to take both forms within one message.
        const QJsonObject data{{"no", code(n % kInstruments)}, {"d", date}, {"l", QString::number(buy, 'f', 5)},
                               {"h", buy + 0.004}, {"o", buy - 0.004}, {"bp1", QString::number(buy, 'f', 5)},
                               {"sp1", sale}, {"op", 1.079}, {"q", 10'000 + n}, {"thread", thread}};
        texts.push_back(QJsonDocument(QJsonObject{{"type", "quote"}, {"data", data}}).toJson(QJsonDocument::Compact));
    }
    return texts;
}

// Two groups of three positions per instrument, a real-account bill.
void fillStore(BVAccountStore& account, BVPositionsStore& positions, BVFundsStore& funds) {
    BVBillInfo bill;
    bill.amount = QStringLiteral("25000.50");
    bill.lockAmount = QStringLiteral("1200");
    account.demoAccount().accept(QStringLiteral("0"));
    funds.userBillInfo().accept(bill);
    QList<BVPSPositionModel> groups;
    // The index runs over the instruments twice: groups 0 and 20 both get SYM0. That makes 40
    // groups with 120 positions, of which one quote matches six.
    for (int i = 0; i < kInstruments * 2; ++i) {
        BVPSPositionModel group;
        group.quoteCode = code(i % kInstruments);
        for (int k = 0; k < 3; ++k) {
            BVPSPositionItemModel position;
            position.quoteCode = group.quoteCode;
            position.nums = QStringLiteral("2");
            position.snums = QStringLiteral("100000");
            position.rate = QStringLiteral("1");
            position.overnightFees = QStringLiteral("0.5");
            // Inside the range of the quoted buy prices, which pass it between 1.0811 (n % 97 =
            // 10) and 1.08121 (n % 97 = 11), so the quotes fall on both sides of the opening
            // price.
            position.price = 1.0812;
            position.orderType = k % 2 ? QStringLiteral("1") : QStringLiteral("2");
            position.priceDigits = 5;
            group.list.append(position);
        }
        groups.append(group);
    }
    positions.positionList().accept(groups);
}

void BM_QuoteToFundsPanel(benchmark::State& state) {
    BVAccountStore account;
    BVPositionsStore positions;
    // The funds store is given pointers to the other two stores, so it is declared after them and
    // destroyed before them.
    BVFundsStore funds({std::make_shared<bench::ImmediateScheduler>(), &account, &positions});
    fillStore(account, positions, funds);
    // Built ahead of the loop, so that writing the JSON is not timed.
    const auto texts = quoteTexts(4096);
    std::size_t n = 0;
    for (auto _ : state) {
        // The texts are reused in a ring: after the 4096th the first comes again, and the quote
        // dates step back with it.
        auto message = SocketMessage::decode(texts[n++ % texts.size()]);
        const BVMarketSocketModel* quote = message ? message->market() : nullptr;
        // A text that does not decode to a market quote is passed over, yet its iteration still
        // counts as a quote in the rate.
        if (quote) positions.quoteInput().accept(BVQuotePrice{quote->quoteCode, quote->buyPrice, quote->salePrice});
    }
    benchmark::DoNotOptimize(funds.fundsPanel().value());
    // An empty panel turns the run into an error instead of a rate for work that produced no
    // result.
    if (!funds.fundsPanel().value()) state.SkipWithError("no funds panel was computed");
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("quotes");
}
BENCHMARK(BM_QuoteToFundsPanel);

// The same texts without the stores: the difference in time per quote from the benchmark above is
// roughly the cost of the stores' share.
void BM_QuoteDecodeOnly(benchmark::State& state) {
    const auto texts = quoteTexts(4096);
    std::size_t n = 0;
    for (auto _ : state) {
        auto message = SocketMessage::decode(texts[n++ % texts.size()]);
        benchmark::DoNotOptimize(message);
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("quotes");
}
BENCHMARK(BM_QuoteDecodeOnly);

} // namespace

int main(int argc, char** argv) { return bench::run(argc, argv, false); }
